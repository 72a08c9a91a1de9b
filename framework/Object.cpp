// The root class and runtime-class records.
#include "Object.h"

const CRuntimeClass CObject::RuntimeClass{"CObject", nullptr, nullptr};

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* cls = this; cls; cls = cls->m_pBaseClass) {
        if (cls == base) {
            return true;
        }
    }
    return false;
}

const CRuntimeClass* CObject::GetRuntimeClass() const { return &RuntimeClass; }

void CObject::Serialize(CArchive&) {}
