/*
 * Forwards a component's queries to its owning object, so they work only once owner_ is set, not
 * in the component's constructor.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

namespace ail {

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }
const std::string& Component::name() const { return owner_->name; }
const std::string& Component::tag() const { return owner_->tag; }
bool Component::removed() const { return removed_ || owner_->removed(); }

}  // namespace ail
