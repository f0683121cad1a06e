#ifndef ZP_CORE_LIST_LIMIT_H_
#define ZP_CORE_LIST_LIMIT_H_

#include <string_view>

namespace zp {

// The message of a search whose result list is full.
inline constexpr std::string_view kListLimitMessage =
    " Maximale Anzahl der Listeneinträge erreicht !";

}  // namespace zp

#endif  // ZP_CORE_LIST_LIMIT_H_
