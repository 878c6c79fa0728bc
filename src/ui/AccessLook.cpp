/*
 * Keeps one static look, hands it to the running App, and answers length and duration queries from
 * the stored copy.
 */
#include "ui/AccessLook.h"

#include "engine/app/App.h"

namespace hd {

namespace {
AccessLook& current() {
    static AccessLook look;
    return look;
}
}  // namespace

const AccessLook& AccessLook::Current() {
    return current();
}

void AccessLook::Apply(const AccessLook& look) {
    // Stored before the App check, so Grown and Motion follow it even without an App.
    current() = look;
    if (!App::Exists())
        return;
    App& app = App::Current();
    app.GetStage().TextScale = look.TextScale;
    app.Tweens().MotionFactor = look.ReducedMotion ? ReducedMotionFactor : 1;
}

float AccessLook::Grown(float units) {
    return units * current().TextScale;
}

double AccessLook::Motion(double seconds) {
    return current().ReducedMotion ? seconds * ReducedMotionFactor : seconds;
}

}  // namespace hd
