// Watches one panel while it slides: its state at every pump (one per slide step)
// and the lowest and highest heights ever set on it.
#pragma once
#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include "platform/forms/controls.h"
#include "platform/sim/sim_backend.h"

namespace simtest {

struct PanelStep {
    int top;
    int height;
    bool visible;
    bool flag;
    int bottom() const { return top + height; }
};

class PanelTrace {
public:
    // flag: the panel's "up" field, read at every step as well.
    PanelTrace(sim::SimBackend& backend, const forms::PictureBox& panel, const bool& flag)
        : backend_(backend), state_(std::make_shared<State>(panel, flag)) {
        arm(backend_, state_);
        backend_.onGeometry = [s = state_](forms::Control& c) {
            if (&c != &s->panel) return;
            s->minHeight = std::min(s->minHeight, c.height());
            s->maxHeight = std::max(s->maxHeight, c.height());
        };
    }
    ~PanelTrace() {
        state_->stopped = true;
        backend_.onGeometry = nullptr;
    }
    PanelTrace(const PanelTrace&) = delete;
    PanelTrace& operator=(const PanelTrace&) = delete;

    const std::vector<PanelStep>& steps() const { return state_->steps; }
    void clear() { state_->steps.clear(); }
    int minHeight() const { return state_->minHeight; }
    int maxHeight() const { return state_->maxHeight; }

private:
    struct State {
        State(const forms::PictureBox& p, const bool& f) : panel(p), flag(f) {}
        const forms::PictureBox& panel;
        const bool& flag;
        std::vector<PanelStep> steps;
        int minHeight = INT_MAX;
        int maxHeight = INT_MIN;
        bool stopped = false;
    };
    // One entry per pump: each re-arms itself for the next pump.
    static void arm(sim::SimBackend& b, std::shared_ptr<State> s) {
        b.atPump(1, [&b, s] {
            if (s->stopped) return;
            s->steps.push_back({s->panel.top(), s->panel.height(), s->panel.visible(), s->flag});
            arm(b, s);
        });
    }
    sim::SimBackend& backend_;
    std::shared_ptr<State> state_;
};

}  // namespace simtest
