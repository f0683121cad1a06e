#ifndef ZP_UI_WIDGETS_WIDE_TEXT_H_
#define ZP_UI_WIDGETS_WIDE_TEXT_H_

#include <string>
#include <string_view>

#include <final/final.h>

namespace zp {

// Toolkit text from the engines' UTF-8 strings.
inline finalcut::FString Wide(std::string_view text) {
  return finalcut::FString{std::string{text}};
}

}  // namespace zp

#endif  // ZP_UI_WIDGETS_WIDE_TEXT_H_
