// The binary object stream: exact bytes of a small graph, round trips, and the strict reader's
// refusals, each on a stream that differs from a valid one in one place.
#include <gtest/gtest.h>

#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace ail::nrbf {
namespace {

// Appends little-endian fields and length-prefixed strings.
struct Bytes {
  std::vector<uint8_t> v;
  // Each append returns the object itself, so a record can be written as one chain.
  Bytes& u8(uint8_t b) {
    v.push_back(b);
    return *this;
  }
  Bytes& i32(int32_t x) {
    // Low byte first. The cast to unsigned makes the shift work on the plain bit pattern, so -1
    // becomes four 0xFF bytes.
    for (int i = 0; i < 4; ++i) u8(static_cast<uint8_t>(static_cast<uint32_t>(x) >> (8 * i)));
    return *this;
  }
  Bytes& str(const std::string& s) {
    // A single length byte is enough below 128; longer strings would need the multi-byte length
    // used in the last test.
    u8(static_cast<uint8_t>(s.size()));
    v.insert(v.end(), s.begin(), s.end());
    return *this;
  }
};

// R { a: Int32, b: Int32[], k: K[] } and K { flag: Boolean }.
const std::vector<ClassInfo> kClasses = {
    {"R", "L", {{"a", MemberType::Of(PrimitiveType::Int32)}, {"b", MemberType::ArrayOf(PrimitiveType::Int32)},
                {"k", MemberType::ClassType("K[]", "L")}}},
    {"K", "L", {{"flag", MemberType::Of(PrimitiveType::Boolean)}}},
};

// A valid stream of an R with a = 5, b = [7], k = [K(true), K(false), null], with knobs that each
// break one thing.
struct Knobs {
  int32_t headerId = -1;
  int32_t rootId = 1;
  std::string rootClass = "R";
  std::string memberA = "a";
  uint8_t typeOfA = 0;       // Primitive
  uint8_t primitiveOfA = 8;  // Int32
  int32_t refB = 3;
  int32_t refK = 4;
  // Separate from refB, so that a reference and the id it points to can be put at odds.
  int32_t idOfB = 3;
  int32_t lengthOfB = 1;
  int32_t lengthOfK = 3;
  int32_t libraryOfK = 2;
  uint8_t flag = 1;
  // The second K names an earlier object whose class description it reuses; 5 is the id of the
  // first K.
  int32_t metadataOfSecondK = 5;
  std::string libraryName = "L";
  bool extraArray = false;    // an ArraySinglePrimitive that nothing refers to
  bool secondRefToB = false;  // the second K slot refers to b instead of its K
  bool trailing = false;
  bool end = true;
};

// Writes the records in order: header, library, R with its values, array b, array k, then the two
// K objects. Ids are 1 for R, 2 for the library, 3 for b, 4 for k, and 5 and 6 for the K objects.
// R refers to 3 and 4 before they appear, so a reader can't resolve references until later records
// are in. With default knobs the result is valid.
std::vector<uint8_t> Stream(const Knobs& k = {}) {
  Bytes b;
  b.u8(0).i32(k.rootId).i32(k.headerId).i32(1).i32(0);
  b.u8(12).i32(2).str(k.libraryName);
  // Member names come first, then one type byte for each member, then the extra type data in the
  // same order: the primitive type of a, the element type of b, the class and library of k.
  b.u8(5).i32(1).str(k.rootClass).i32(3).str(k.memberA).str("b").str("k").u8(k.typeOfA).u8(7).u8(4);
  b.u8(k.primitiveOfA).u8(8).str("K[]").i32(2).i32(2);
  b.i32(5).u8(9).i32(k.refB).u8(9).i32(k.refK);
  // Raising lengthOfB to 2 adds no element, so the reader would take the next four bytes, which
  // start the record of k, as a number.
  b.u8(15).i32(k.idOfB).i32(k.lengthOfB).u8(8).i32(7);
  b.u8(7).i32(4).u8(0).i32(1).i32(k.lengthOfK).u8(4).str("K").i32(k.libraryOfK);
  b.u8(9).i32(5).u8(9).i32(k.secondRefToB ? 3 : 6).u8(10);
  b.u8(5).i32(5).str("K").i32(1).str("flag").u8(0).u8(1).i32(2).u8(k.flag);
  // No class description here, just an id, the id to borrow the description from, and the flag
  // value.
  b.u8(1).i32(6).i32(k.metadataOfSecondK).u8(0);
  if (k.extraArray) b.u8(15).i32(9).i32(0).u8(8);
  if (k.end) b.u8(11);
  if (k.trailing) b.u8(0);
  return b.v;
}

TEST(Nrbf, ReadsAValidStream) {
  std::string error;
  std::optional<Graph> g = ReadGraph(Stream(), kClasses, &error);
  ASSERT_TRUE(g) << error;
  const Object& root = g->objects[g->root];
  EXPECT_EQ(g->classes[root.classIndex].name, "R");
  EXPECT_EQ(root.items[0].AsInt32(), 5);
  // A reference in the graph is an index into objects, not the id from the stream.
  const Object& b = g->objects[root.items[1].object];
  ASSERT_EQ(b.items.size(), 1u);
  EXPECT_EQ(b.items[0].AsInt32(), 7);
  const Object& k = g->objects[root.items[2].object];
  ASSERT_EQ(k.items.size(), 3u);
  EXPECT_TRUE(g->objects[k.items[0].object].items[0].AsBoolean());
  EXPECT_FALSE(g->objects[k.items[1].object].items[0].AsBoolean());
  EXPECT_EQ(k.items[2].kind, Value::Kind::Null);
}

TEST(Nrbf, WritesTheSameBytesItReads) {
  // Writing what was read gives the stream back: record order, ids, ClassWithId reuse, nulls.
  std::optional<Graph> g = ReadGraph(Stream(), kClasses);
  ASSERT_TRUE(g);
  std::vector<uint8_t> out;
  ASSERT_TRUE(WriteGraph(*g, out));
  EXPECT_EQ(out, Stream());
}

TEST(Nrbf, WriterRefusesValuesOfTheWrongType) {
  Graph g;
  g.classes = kClasses;
  // Children are added before the root because Ref needs the index that Add returns. The Int64 in
  // an Int32 array is the single mismatch.
  uint32_t b = g.Add({ObjectKind::PrimitiveArray, 0, {}, PrimitiveType::Int32, {Value::Int64(1)}});
  uint32_t k = g.Add({ObjectKind::ClassArray, 0, {"K", "L"}, PrimitiveType::Int32, {}});
  g.root = g.Add({ObjectKind::Class, 0, {}, PrimitiveType::Int32, {Value::Int32(5), Value::Ref(b), Value::Ref(k)}});
  std::vector<uint8_t> out{42};
  std::string error;
  EXPECT_FALSE(WriteGraph(g, out, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(out, std::vector<uint8_t>{42}) << "a failed write leaves the output as it was";
  // Correcting that one value makes the write succeed, which shows that nothing else in the graph
  // was being refused.
  g.objects[b].items[0] = Value::Int32(1);
  EXPECT_TRUE(WriteGraph(g, out, &error)) << error;
}

struct Refusal {
  const char* name;
  Knobs knobs;
};

// Starts from valid defaults and applies one change, so a refusal can be traced to it. The lambdas
// capture nothing and so convert to a plain function pointer.
Knobs With(void (*change)(Knobs&)) {
  Knobs k;
  change(k);
  return k;
}

TEST(Nrbf, RefusesEveryDeparture) {
  // Some rows use an id that exists but is of the wrong sort: refB = 2 is the library, idOfB = 2
  // collides with it, and metadataOfSecondK = 4 is an array with no class description to borrow.
  const Refusal cases[] = {
      {"header id", With([](Knobs& k) { k.headerId = 0; })},
      {"root id missing", With([](Knobs& k) { k.rootId = 77; })},
      {"root is an array", With([](Knobs& k) { k.rootId = 3; })},
      {"unexpected class", With([](Knobs& k) { k.rootClass = "Q"; })},
      {"unexpected member name", With([](Knobs& k) { k.memberA = "z"; })},
      {"member of another primitive type", With([](Knobs& k) { k.primitiveOfA = 9; })},
      {"member of an unsupported type kind", With([](Knobs& k) { k.typeOfA = 1; })},
      {"reference to a missing id", With([](Knobs& k) { k.refB = 40; })},
      {"reference to the library", With([](Knobs& k) { k.refB = 2; })},
      {"id defined twice", With([](Knobs& k) { k.idOfB = 2; })},
      {"object referenced twice", With([](Knobs& k) { k.secondRefToB = true; })},
      {"reference of the wrong type", With([](Knobs& k) { std::swap(k.refB, k.refK); })},
      {"object nothing refers to", With([](Knobs& k) { k.extraArray = true; })},
      {"huge array length", With([](Knobs& k) { k.lengthOfB = 0x7FFFFFFF; })},
      {"negative array length", With([](Knobs& k) { k.lengthOfK = -1; })},
      {"array length beyond its elements", With([](Knobs& k) { k.lengthOfB = 2; })},
      {"undefined library", With([](Knobs& k) { k.libraryOfK = 9; })},
      {"undefined class metadata", With([](Knobs& k) { k.metadataOfSecondK = 4; })},
      {"truth value 2", With([](Knobs& k) { k.flag = 2; })},
      {"library name not UTF-8", With([](Knobs& k) { k.libraryName = "\xC0\xAF"; })},
      {"no message end", With([](Knobs& k) { k.end = false; })},
      {"bytes after the end", With([](Knobs& k) { k.trailing = true; })},
  };
  for (const Refusal& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadGraph(Stream(c.knobs), kClasses, &error)) << c.name;
    // Being refused isn't enough: the message must also say where in the stream reading stopped.
    EXPECT_NE(error.find("at byte"), std::string::npos) << c.name << ": " << error;
  }
}

TEST(Nrbf, RefusesEveryTruncationAndHugeStrings) {
  const std::vector<uint8_t> valid = Stream();
  // Stops one short of the full size, so the longest prefix lacks just the end record.
  for (size_t n = 0; n < valid.size(); ++n)
    EXPECT_FALSE(ReadGraph(std::span(valid).first(n), kClasses)) << "first " << n << " bytes";
  // A string length of 2^31 - 1 in five 7-bit groups, and one longer than five groups.
  for (const std::vector<uint8_t>& length : {std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0x07},
                                             std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}}) {
    // The header takes 1 + 4 * 4 = 17 bytes, and the library's type byte and id another 5, which
    // makes 22.
    std::vector<uint8_t> s(valid.begin(), valid.begin() + 22);  // header, library record up to its name
    s.insert(s.end(), length.begin(), length.end());
    // The filler lets the length itself be read in full, so the refusal must be about the string.
    // The first length is well formed but far beyond the 64 bytes that follow.
    s.resize(s.size() + 64, 'x');
    std::string error;
    EXPECT_FALSE(ReadGraph(s, kClasses, &error));
    EXPECT_NE(error.find("string"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace ail::nrbf
