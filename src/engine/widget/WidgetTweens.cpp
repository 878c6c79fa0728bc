/*
 * Builds each tween from the widget's node, a getter for the address of one field, an end value
 * and a duration. The getters capture a plain pointer to the widget, so it must still exist
 * whenever one is called.
 */
#include "engine/widget/WidgetTweens.h"

#include "engine/widget/GroupOpacity.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace hd {

// The target is the whole Tint, so an end colour with another alpha fades the image too.
TweenOf<Color> ColorTo(Image& image, Color to, double seconds) {
    Image* i = &image;
    return TweenField<Color>(
        image.GetNode(), [i] { return &i->Tint; }, to, seconds);
}

// Only the alpha moves here, and the red, green and blue stay free to change meanwhile.
TweenOf<float> FadeTo(Image& image, float alpha, double seconds) {
    Image* i = &image;
    return TweenField<float>(
        image.GetNode(), [i] { return &i->Tint.a; }, alpha, seconds);
}

TweenOf<Color> ColorTo(Text& text, Color to, double seconds) {
    Text* t = &text;
    return TweenField<Color>(
        text.GetNode(), [t] { return &t->Tint; }, to, seconds);
}

TweenOf<float> FadeTo(Text& text, float alpha, double seconds) {
    Text* t = &text;
    return TweenField<float>(
        text.GetNode(), [t] { return &t->Tint.a; }, alpha, seconds);
}

TweenOf<float> FillTo(Image& image, float amount, double seconds) {
    Image* i = &image;
    return TweenField<float>(
        image.GetNode(), [i] { return &i->FillAmount; }, amount, seconds);
}

TweenOf<float> FadeTo(GroupOpacity& group, float alpha, double seconds) {
    GroupOpacity* g = &group;
    return TweenField<float>(
        group.GetNode(), [g] { return &g->Alpha; }, alpha, seconds);
}

}  // namespace hd
