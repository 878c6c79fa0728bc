#include "run/pick/SlidePanel.h"

#include "engine/app/App.h"
#include "engine/audio/AudioSystem.h"
#include "engine/node/NodeTweens.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/KeyNumber.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/WidgetTweens.h"
#include "ui/SlideOrFade.h"

namespace hd {

float SlidePanel::panelWidth() const {
    // The panel spans the screen, which spans the stage; before its first layout its
    // own rectangle is not known yet.
    const float laidOut = Panel->Size().x;
    return laidOut > 0 ? laidOut : app().LayoutSize().x;
}

std::shared_ptr<ValueTween<float>> SlidePanel::slideIn() {
    PushBack();
    Panel->AnchoredPosition.x = panelWidth();
    for (Button* b : buttons)
        b->GetNode().Destroy();
    buttons.clear();
    return motion::SlideXTo(*Panel, 0, SlideSeconds, true);
}

Button& SlidePanel::addOffer(std::function<void()> onClick) {
    Button& button = ButtonPrefab(*Offers);
    button.OnClick.Add(std::move(onClick));
    buttons.push_back(&button);
    // Offers answer to 1, 2, 3 ... from the top.
    button.GetNode().AddComponent<KeyNumber>(static_cast<int>(buttons.size()));
    return button;
}

void SlidePanel::close(std::function<void()> report, const std::string& sound) {
    if (!BeginClose())
        return;
    audio().PlaySound(sound);
    auto out = tweens().NewSequence();
    auto slide = motion::SlideXTo(*Panel, panelWidth(), SlideSeconds, false);
    out->Append(slide);
    if (setup.Blur)
        out->Join(FadeTo(*setup.Blur, 0, slide->Duration()));
    out->AppendCallback([this, report = std::move(report)] {
        // Destroying the screen kills this sequence: keep the report beyond it.
        const auto choice = report;
        DestroySelf();
        choice();
    });
}

void SlidePanel::OnSizeChanged() {
    if (ContentHeight)
        ContentHeight->MinHeight = app().LayoutSize().y;
}

}  // namespace hd
