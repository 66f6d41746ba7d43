/*
 * Hands the bound address unchanged to the engine to open.
 */
#include "shell/settings/GoToWebsite.h"

#include "platform/engine/app/Application.h"

void GoToWebsite::Go_to_website(std::string_view address) {
    engine::Application::OpenURL(address);
}
