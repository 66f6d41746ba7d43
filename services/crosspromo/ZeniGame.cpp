/*
 * Turns a game's two colour texts into engine colours, parsing them anew at each call.
 */
#include "services/crosspromo/ZeniGame.h"

#include "platform/engine/math/ColorUtility.h"

namespace {

engine::Color HtmlColor(const std::string& text) {
    engine::Color color = engine::Color::white;
    // White is returned explicitly, so nothing a failed parse left in color counts.
    if (!engine::ColorUtility::TryParseHtmlString(text, color)) {
        return engine::Color::white;
    }
    return color;
}

}  // namespace

engine::Color ZeniGame::ColorBG() const {
    return HtmlColor(colorBG);
}
engine::Color ZeniGame::ColorFG() const {
    return HtmlColor(colorFG);
}
