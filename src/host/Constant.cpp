/*
 * Forwards each static call to whichever host is installed at that moment, passing the scene state
 * as its plain number.
 */
#include "host/Constant.h"

#include "host/HostApp.h"

namespace ail {

void Constant::changeState(SceneState state) { host().ChangeState(static_cast<int>(state)); }

void Constant::openVideo(std::function<void()> callback) { host().OpenVideo(std::move(callback)); }

void Constant::showTip(std::string_view text) { host().ShowTip(text); }

std::string Constant::getChannel() { return host().Channel(); }

}  // namespace ail
