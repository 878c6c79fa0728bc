/*
 * Fills the stats panel's two item makers with the pick screens' views: each creates its presenter
 * under the given parent, binds it and hands back its node.
 */
#include "run/drawer/RunDrawerTemplates.h"

#include "model/Level.h"
#include "run/pick/CandyPresenter.h"
#include "run/pick/RelicPresenter.h"

namespace hd {

MainDrawerTemplates RunDrawerTemplates(const Level& level) {
    MainDrawerTemplates templates;
    // Holds the level by reference, so the level must outlive every copy of these templates.
    templates.Relic = [&level](Node& parent, int32_t relicID, const TextManager& text) -> Node& {
        RelicPresenter& view = RelicPresenter::Create(parent);
        view.Bind(relicID, text, level.RelicRare);
        return view.GetNode();
    };
    templates.Candy = [](Node& parent, int32_t candyID, const TextManager& text,
                         const Dice& rolls) -> Node& {
        CandyPresenter& view = CandyPresenter::Create(parent);
        view.Bind(candyID, text, rolls.Rolls());
        return view.GetNode();
    };
    return templates;
}

}  // namespace hd
