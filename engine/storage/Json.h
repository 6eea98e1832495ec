#pragma once
// JSON records on ordered_json. A plain struct lists its fields once, in declaration order:
//
//   struct ClothData {
//     int _clothCate = 0;
//     bool _isEnable = false;
//     NOLU_JSON_FIELDS(_clothCate, _isEnable)
//   };
//   std::string text = engine::ToJson(cloth);            // {"_clothCate":0,"_isEnable":false}
//   engine::JsonResult<ClothData> back = engine::FromJson<ClothData>(text);
//
// Field types: bool, integers, enums (as their number), float/double, std::string, std::vector of
// any of these, nested records, and engine::Json itself. Output is one compact line with keys in
// field order. Reading keeps a field's default when the key is missing or null and ignores unknown
// keys; malformed text, a value of the wrong type or an out-of-range number is an error value.
// Nothing here throws.
//
// A record that needs key names other than its member names writes the function by hand:
//   template <class Self, class Field> static void Fields(Self& self, Field&& field) {
//     field("key", self.member);
//   }
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/storage/Result.h"

namespace engine {

using Json = nlohmann::ordered_json;
template <class T>
using JsonResult = Result<T>;

// Parses JSON text; malformed text comes back as an error value saying where.
JsonResult<Json> ParseJson(std::string_view text);
// One compact line; invalid UTF-8 in strings is replaced rather than thrown on.
std::string DumpJson(const Json& value);

namespace json_detail {

struct NullField {
  template <class V>
  void operator()(const char*, V&) const {}
};

template <class T>
concept Record = requires(T& t) { T::Fields(t, NullField{}); };

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
Json ToValue(const T& v);

struct Writer {
  Json& out;
  template <class V>
  void operator()(const char* key, const V& v) const {
    out[key] = ToValue(v);
  }
};

template <class T>
Json ToValue(const T& v) {
  if constexpr (std::is_same_v<T, Json>) {
    return v;
  } else if constexpr (std::is_same_v<T, bool>) {
    return Json(v);
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(v));
  } else if constexpr (std::is_integral_v<T>) {
    return Json(v);
  } else if constexpr (std::is_same_v<T, float>) {
    // Through the shortest float text, so 0.1f is written 0.1 rather than 0.10000000149011612.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, v);
    if (ec != std::errc() || !std::isfinite(v)) return Json(static_cast<double>(v));
    *end = '\0';
    return Json(std::strtod(buf, nullptr));
  } else if constexpr (std::is_floating_point_v<T>) {
    return Json(static_cast<double>(v));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Json(v);
  } else if constexpr (IsVector<T>::value) {
    Json array = Json::array();
    for (const auto& e : v) array.push_back(ToValue<std::decay_t<decltype(e)>>(e));
    return array;
  } else if constexpr (Record<T>) {
    Json object = Json::object();
    T::Fields(v, Writer{object});
    return object;
  } else {
    static_assert(Record<T>, "type cannot be written as JSON: give it NOLU_JSON_FIELDS");
  }
}

template <class T>
bool FromValue(const Json& j, T& v, const std::string& where, std::string& error);

struct Reader {
  const Json& in;
  const std::string& where;
  std::string& error;
  template <class V>
  void operator()(const char* key, V& v) const {
    if (!error.empty()) return;
    auto it = in.find(key);
    if (it == in.end() || it->is_null()) return;
    FromValue(*it, v, where.empty() ? std::string(key) : where + "." + key, error);
  }
};

inline bool Mismatch(const std::string& where, const char* expected, std::string& error) {
  error = "JSON: " + (where.empty() ? std::string("value") : where) + ": expected " + expected;
  return false;
}

template <class I>
bool IntegerFrom(const Json& j, I& v, const std::string& where, std::string& error) {
  using L = std::numeric_limits<I>;
  if (j.is_number_unsigned()) {
    auto u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(L::max())) return Mismatch(where, "a number in range", error);
    v = static_cast<I>(u);
    return true;
  }
  if (j.is_number_integer()) {
    auto s = j.get<std::int64_t>();
    if constexpr (std::is_signed_v<I>) {
      if (s < static_cast<std::int64_t>(L::min()) || s > static_cast<std::int64_t>(L::max()))
        return Mismatch(where, "a number in range", error);
    } else {
      if (s < 0 || static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(L::max()))
        return Mismatch(where, "a number in range", error);
    }
    v = static_cast<I>(s);
    return true;
  }
  if (j.is_number_float()) {
    // 3.0 is accepted as 3; 3.5 is not an integer.
    double d = j.get<double>();
    if (std::trunc(d) != d) return Mismatch(where, "an integer", error);
    // The range as powers of two, exact in a double: max() itself (2^63 - 1) is not.
    const double limit = std::ldexp(1.0, L::digits);
    if (d >= limit || d < (std::is_signed_v<I> ? -limit : 0.0)) return Mismatch(where, "a number in range", error);
    v = static_cast<I>(d);
    return true;
  }
  return Mismatch(where, "an integer", error);
}

template <class T>
bool FromValue(const Json& j, T& v, const std::string& where, std::string& error) {
  if constexpr (std::is_same_v<T, Json>) {
    v = j;
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return Mismatch(where, "true or false", error);
    v = j.get<bool>();
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> n{};
    if (!IntegerFrom(j, n, where, error)) return false;
    v = static_cast<T>(n);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return IntegerFrom(j, v, where, error);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return Mismatch(where, "a number", error);
    const double d = j.get<double>();
    // Out of range would come back as infinity and be written as null: the value would be lost.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
      return Mismatch(where, "a number in range", error);
    v = static_cast<T>(d);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return Mismatch(where, "a string", error);
    v = j.get<std::string>();
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) return Mismatch(where, "an array", error);
    T out;
    out.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      typename T::value_type e{};
      if (!FromValue(j[i], e, where + "[" + std::to_string(i) + "]", error)) return false;
      out.push_back(std::move(e));
    }
    v = std::move(out);
    return true;
  } else if constexpr (Record<T>) {
    if (!j.is_object()) return Mismatch(where, "an object", error);
    T::Fields(v, Reader{j, where, error});
    return error.empty();
  } else {
    static_assert(Record<T>, "type cannot be read from JSON: give it NOLU_JSON_FIELDS");
  }
}

}  // namespace json_detail

template <class T>
Json ToJsonValue(const T& record) {
  return json_detail::ToValue(record);
}

// One compact line, keys in field order.
template <class T>
std::string ToJson(const T& record) {
  return DumpJson(ToJsonValue(record));
}

template <class T>
JsonResult<T> FromJsonValue(const Json& value) {
  T record{};
  std::string error;
  if (!json_detail::FromValue(value, record, std::string(), error)) return JsonResult<T>::Fail(error);
  return record;
}

template <class T>
JsonResult<T> FromJson(std::string_view text) {
  auto parsed = ParseJson(text);
  if (!parsed) return JsonResult<T>::Fail(parsed.error());
  return FromJsonValue<T>(*parsed);
}

}  // namespace engine

#define NOLU_JSON_PARENS ()
#define NOLU_JSON_EXPAND(...) NOLU_JSON_EXPAND3(NOLU_JSON_EXPAND3(NOLU_JSON_EXPAND3(NOLU_JSON_EXPAND3(__VA_ARGS__))))
#define NOLU_JSON_EXPAND3(...) NOLU_JSON_EXPAND2(NOLU_JSON_EXPAND2(NOLU_JSON_EXPAND2(NOLU_JSON_EXPAND2(__VA_ARGS__))))
#define NOLU_JSON_EXPAND2(...) NOLU_JSON_EXPAND1(NOLU_JSON_EXPAND1(NOLU_JSON_EXPAND1(NOLU_JSON_EXPAND1(__VA_ARGS__))))
#define NOLU_JSON_EXPAND1(...) __VA_ARGS__
#define NOLU_JSON_FOR_EACH(macro, ...) __VA_OPT__(NOLU_JSON_EXPAND(NOLU_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define NOLU_JSON_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(NOLU_JSON_FOR_EACH_AGAIN NOLU_JSON_PARENS(macro, __VA_ARGS__))
#define NOLU_JSON_FOR_EACH_AGAIN() NOLU_JSON_FOR_EACH_STEP
#define NOLU_JSON_FIELD_ENTRY(member) field(#member, self.member);

// Inside a struct: the members that make up its JSON record, in output order.
#define NOLU_JSON_FIELDS(...)                                   \
  template <class NoluSelf_, class NoluField_>                  \
  static void Fields(NoluSelf_& self, NoluField_&& field) {      \
    NOLU_JSON_FOR_EACH(NOLU_JSON_FIELD_ENTRY, __VA_ARGS__)     \
  }
