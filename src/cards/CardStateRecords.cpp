/*
 * Rebuilds a card's action from its saved keyword text; a null text gives no action, an unreadable
 * one fails the read.
 */
#include "cards/CardStateRecords.h"

#include "cards/CardsDeck.h"

bool StateType<std::shared_ptr<const ActionCard>>::read(StateReader& reader, const Nrbf::Value& value,
                                                        std::shared_ptr<const ActionCard>& out) {
    Text keywords;
    if (!StateType<Text>::read(reader, value, keywords))
        return false;
    out = keywords ? CardsDeck::DelegateParse(*keywords) : nullptr;
    return true;
}
