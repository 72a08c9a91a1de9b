// The resumes and destroys of tasks' frames, out of line so that each stays an ordinary call.
#include "framework/Task.h"

CTaskPromiseBase* CTaskPromiseBase::Root() {
    CTaskPromiseBase* root = this;
    while (root->m_pAwaiter) {
        root = root->m_pAwaiter;
    }
    return root;
}

void CTaskPromiseBase::Abandon() {
    CTaskPromiseBase* root = Root();
    root->m_bAbandoned = true;
    if (root->m_bDetached) {
        root->m_self.destroy();  // its frame holds the tasks it awaits, and they theirs
    }
}

void CTaskAccess::Drop(CTaskPromiseBase& promise, coro::coroutine_handle<> handle, bool done) {
    if (done || promise.m_bAbandoned || promise.m_continuation) {
        handle.destroy();
    } else {
        promise.m_bDetached = true;
    }
}

void CTaskAccess::Finish(CTaskPromiseBase& promise) {
    if (promise.m_continuation) {
        promise.m_continuation.resume();
    } else if (promise.m_bDetached) {
        promise.m_self.destroy();
    }
}
