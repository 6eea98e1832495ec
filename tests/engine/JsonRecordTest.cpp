/*
 * Checks how records are turned into JSON text and back. A record lists its fields once, through
 * NOLU_JSON_FIELDS or a handwritten Fields function, and ToJson and FromJson both work from that
 * list. FromJson gives either the record or an error text, so the tests look at the result before
 * they use the value. Missing or null fields keep their defaults, while a wrong type or an
 * out-of-range number fails the whole read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/Json.h"

namespace {

// The values have gaps on purpose for these tests: Hat must be written as 3, its value, and not as
// its position in the list.
enum class Category : int { Shirt = 0, Hat = 3, AllInOneB = 12 };

struct Item {
  Category _clothCate = Category::Shirt;
  int _cloth_resource_idx = 0;
  bool _isEnable = false;
  NOLU_JSON_FIELDS(_clothCate, _cloth_resource_idx, _isEnable)
};

struct Record {
  int _id = 0;
  std::string _sceneName;
  int _MainSceneIdx = 0;
  int _slotskinIdx = 0;
  float scale = 1.0f;
  std::vector<Item> _cloth;
  NOLU_JSON_FIELDS(_id, _sceneName, _MainSceneIdx, _slotskinIdx, scale, _cloth)
};

// Key names that differ from the members, written by hand.
struct Locks {
  // The elements of a vector<bool> are packed bits without a bool to refer to, so code that binds
  // a bool reference to each element does not work here.
  std::vector<bool> unlocked;
  // Self can be deduced as const or non-const, so one list can serve both a record being written
  // and one being filled.
  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("hairLock", self.unlocked);
  }
};

}  // namespace

TEST(JsonRecord, WritesOneCompactLineInFieldOrderAndReadsItBack) {
  Record r;
  r._id = 2;
  r._sceneName = "ClothScene";
  r._slotskinIdx = 1;
  // 0.1f widened to double is about 0.10000000149, so the expected text 0.1 holds only if the
  // number is written with float precision.
  r.scale = 0.1f;
  r._cloth = {{Category::Shirt, 6, true}, {Category::Hat, 0, false}};
  const std::string text = engine::ToJson(r);
  EXPECT_EQ(text,
            R"({"_id":2,"_sceneName":"ClothScene","_MainSceneIdx":0,"_slotskinIdx":1,"scale":0.1,)"
            R"("_cloth":[{"_clothCate":0,"_cloth_resource_idx":6,"_isEnable":true},)"
            R"({"_clothCate":3,"_cloth_resource_idx":0,"_isEnable":false}]})");

  auto back = engine::FromJson<Record>(text);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back->_id, 2);
  EXPECT_EQ(back->_sceneName, "ClothScene");
  EXPECT_EQ(back->scale, 0.1f);
  ASSERT_EQ(back->_cloth.size(), 2u);
  EXPECT_EQ(back->_cloth[0]._cloth_resource_idx, 6);
  EXPECT_TRUE(back->_cloth[0]._isEnable);
  EXPECT_EQ(back->_cloth[1]._clothCate, Category::Hat);
  // Writing the record again compares every listed field at once, including those not checked one
  // by one above.
  EXPECT_EQ(engine::ToJson(*back), text);

  Locks locks{{true, false, true}};
  EXPECT_EQ(engine::ToJson(locks), R"({"hairLock":[true,false,true]})");
  auto locksBack = engine::FromJson<Locks>(engine::ToJson(locks));
  ASSERT_TRUE(locksBack);
  EXPECT_EQ(locksBack->unlocked, locks.unlocked);
  EXPECT_EQ(engine::ToJson(Record{}),
            R"({"_id":0,"_sceneName":"","_MainSceneIdx":0,"_slotskinIdx":0,"scale":1.0,"_cloth":[]})");
}

TEST(JsonRecord, MissingNullAndUnknownFieldsAreTolerated) {
  auto r = engine::FromJson<Record>(
      R"({"_sceneName":"MainScene","extra":{"deep":[1,2]},"_MainSceneIdx":null,"_cloth":[{"_isEnable":true}]})");
  ASSERT_TRUE(r) << r.error();
  // The missing _id keeps the value from its member initializer, as scale does with 1.0 and the
  // item's category with Shirt.
  EXPECT_EQ(r->_id, 0);
  EXPECT_EQ(r->_sceneName, "MainScene");
  EXPECT_EQ(r->scale, 1.0f);
  ASSERT_EQ(r->_cloth.size(), 1u);
  EXPECT_EQ(r->_cloth[0]._clothCate, Category::Shirt);
  EXPECT_TRUE(r->_cloth[0]._isEnable);
  EXPECT_TRUE(engine::FromJson<Record>("{}"));
  // 3.0 has no fraction and so counts as an integer, whereas 2.5 is refused in the next test.
  EXPECT_EQ(engine::FromJson<Record>(R"({"_id":3.0})")->_id, 3);
}

TEST(JsonRecord, MalformedOrMistypedTextIsAnErrorValue) {
  // Each row pairs a text with a part of the error it must give. Syntax errors start with "JSON:",
  // and type errors name the path to the value, such as _cloth[0]._isEnable. The number 3000000000
  // is a whole number but lies above 2147483647, the largest 32-bit int.
  struct Case {
    const char* text;
    const char* mentions;
  } cases[] = {
      {"", "JSON:"},
      {"{\"_id\":2,", "JSON:"},
      {"{\"_id\":2}}", "JSON:"},
      {"not json", "JSON:"},
      {"[1,2]", "expected an object"},
      {"\"ClothScene\"", "expected an object"},
      {R"({"_id":"2"})", "_id: expected an integer"},
      {R"({"_id":2.5})", "_id: expected an integer"},
      {R"({"_id":3000000000})", "_id: expected a number in range"},
      {R"({"_id":-3000000000})", "_id: expected a number in range"},
      {R"({"_sceneName":5})", "_sceneName: expected a string"},
      {R"({"_cloth":{}})", "_cloth: expected an array"},
      {R"({"_cloth":[{"_isEnable":1}]})", "_cloth[0]._isEnable: expected true or false"},
      {R"({"_cloth":[{"_clothCate":0},7]})", "_cloth[1]: expected an object"},
  };
  for (const auto& c : cases) {
    auto r = engine::FromJson<Record>(c.text);
    EXPECT_FALSE(r) << c.text;
    EXPECT_NE(r.error().find(c.mentions), std::string::npos) << c.text << " gave: " << r.error();
  }
  // Deep nesting is parsed without recursion and rejected by type, not by a crash.
  std::string deep(100000, '[');
  EXPECT_FALSE(engine::FromJson<Record>(deep));
}

TEST(JsonRecord, DumpNeverThrowsOnBadText) {
  Record r;
  // The byte 0xff cannot occur in valid UTF-8. The bad byte need not survive, but the output must
  // still be JSON that can be read.
  r._sceneName = std::string("bad \xff utf-8");
  const std::string text = engine::ToJson(r);
  EXPECT_NE(text.find("_sceneName"), std::string::npos);
  EXPECT_TRUE(engine::FromJson<Record>(text));
}

namespace {

struct Wide {
  std::int64_t big = 0;
  std::uint64_t ubig = 0;
  double d = 0;
  float f = 0;
  NOLU_JSON_FIELDS(big, ubig, d, f)
};

}  // namespace

// The largest int64 is 2^63 - 1, which rounds up to 2^63 as a double. A check that merely compares
// with that converted limit would let 2^63 through and overflow in the cast, so the exact powers
// of two are tested on both sides.
TEST(JsonRecord, NumbersOutOfTheFieldsRangeAreErrorsAtEveryWidth) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {
      {R"({"big":9.223372036854775808e18})", false},  // 2^63 as a float
      {R"({"big":1.8446744073709552e19})", false},   // 2^64
      {R"({"big":-9.2233720368547758e18})", true},   // -2^63 fits
      {R"({"big":4.0e18})", true},
      {R"({"ubig":1.8446744073709552e19})", false},  // 2^64
      {R"({"ubig":-1.0})", false},
      {R"({"ubig":9.2233720368547758e18})", true},
      {R"({"f":1e39})", false},                      // would be infinity, written back as null
      {R"({"f":-1e39})", false},
      {R"({"f":3.0e38})", true},
      {R"({"d":1e308})", true},
  };
  for (const auto& c : cases) {
    auto r = engine::FromJson<Wide>(c.text);
    // The error text is read only when the result holds an error.
    EXPECT_EQ(bool(r), c.ok) << c.text << (r ? "" : " gave: " + r.error());
    if (!c.ok && !r) {
      EXPECT_NE(r.error().find("in range"), std::string::npos) << r.error();
    }
  }
  // A float that reads back is written back as the same number, never null.
  auto r = engine::FromJson<Wide>(R"({"f":3.0e38})");
  ASSERT_TRUE(r);
  EXPECT_EQ(engine::ToJson(*r).find("null"), std::string::npos);
}
