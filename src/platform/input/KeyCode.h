#pragma once
// Physical keys the game and its tools read, named after their position on a US keyboard (so
// W/A/S/D stay where they are on other layouts). Names are what input scripts write.
#include <cstdint>
#include <optional>
#include <string_view>

namespace ail {

#define AIL_KEY_CODES(X)                                                                         \
  X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M) X(N) X(O) X(P) X(Q) X(R) X(S) \
  X(T) X(U) X(V) X(W) X(X) X(Y) X(Z)                                                             \
  X(Alpha0) X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4) X(Alpha5) X(Alpha6) X(Alpha7) X(Alpha8)      \
  X(Alpha9)                                                                                      \
  X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12)                     \
  X(Escape) X(Space) X(Tab) X(Return) X(Backspace) X(Minus) X(Equals)                            \
  X(UpArrow) X(DownArrow) X(LeftArrow) X(RightArrow)                                             \
  X(PageUp) X(PageDown) X(Home) X(End) X(Insert) X(Delete)                                       \
  X(LeftShift) X(RightShift) X(LeftControl) X(RightControl) X(LeftAlt) X(RightAlt)

enum class KeyCode : uint8_t {
#define AIL_KEY_ENUM(name) name,
  AIL_KEY_CODES(AIL_KEY_ENUM)
#undef AIL_KEY_ENUM
  Count
};

constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

std::string_view KeyCodeName(KeyCode key);
std::optional<KeyCode> KeyCodeFromName(std::string_view name);  // exact, case-sensitive

}  // namespace ail
