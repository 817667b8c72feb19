#pragma once
// Small steps the hangar, theatre and reward pages take on their widgets, each skipped when the
// widget is missing from the scene (a page may leave out what it does not show).
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ail::page {

inline void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.get()) o->SetActive(shown);
}
template <class T>
void Show(const Ref<T>& widget, bool shown) {
  if (T* w = widget.get()) w->gameObject().SetActive(shown);
}
inline void SetText(const Ref<ui::Text>& label, const std::string& text) {
  if (ui::Text* t = label.get()) t->text = text;
}
inline void SetWidth(const Ref<ui::RectTransform>& bar, float width) {
  if (ui::RectTransform* r = bar.get()) r->sizeDelta.x = width;
}
inline void SetHeight(const Ref<ui::RectTransform>& panel, float y) {
  if (ui::RectTransform* r = panel.get()) r->anchoredPosition.y = y;
}
// An upgrade stage out of the five, the total smaller beside the stage reached.
inline std::string StageText(int stage) { return std::to_string(stage) + "<size=20>/5</size>"; }
// A page dot: its sprite, and 1.5 times the normal size when it marks the current entry.
inline void SetDot(GameObject* dot, const std::shared_ptr<ui::Sprite>& sprite, bool current) {
  if (!dot) return;
  if (auto* image = dot->GetComponent<ui::Image>()) image->sprite = sprite;
  const float scale = current ? 1.5f : 1.0f;
  dot->transform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace ail::page
