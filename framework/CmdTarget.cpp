// Command routing along a chain of targets.
#include "CmdTarget.h"

bool CCmdTarget::OnCmdMsg(UINT, CommandPhase, CCmdUI*) { return false; }

namespace {

bool OfferToChain(std::span<CCmdTarget* const> chain, UINT id, CommandPhase phase, CCmdUI* ui) {
    for (CCmdTarget* target : chain) {
        if (target && target->OnCmdMsg(id, phase, ui)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void UpdateCommandUI(std::span<CCmdTarget* const> chain, CCmdUI& ui) {
    if (!OfferToChain(chain, ui.m_nID, CommandPhase::Update, &ui)) {
        ui.Enable(OfferToChain(chain, ui.m_nID, CommandPhase::Probe, nullptr));
    }
}

bool ExecuteCommand(std::span<CCmdTarget* const> chain, UINT id) {
    CCmdUI ui(id);
    UpdateCommandUI(chain, ui);
    if (!ui.m_bEnabled) {
        return false;
    }
    return OfferToChain(chain, id, CommandPhase::Execute, nullptr);
}
