/*
 * Turns the bytes of a binary object stream into a Graph, accepting only classes whose names and
 * members match the caller's list. A first pass reads the records in order, adds objects to the
 * graph and notes references by stream id, since a target may come later. A second pass replaces
 * those ids by indexes, checks the types and insists that objects other than the root are
 * referenced exactly once. The reading methods return false on failure, which unwinds the parse,
 * and the first error message is the one reported.
 */
#include "platform/nrbf/NrbfReader.h"

#include <unordered_map>

namespace ail::nrbf {
namespace {

bool SameType(const MemberType& a, const MemberType& b) {
  if (a.binary != b.binary) return false;
  // The name carries the "[]" suffix of an array type, so a single object and an array of the same
  // class compare as different.
  if (a.binary == BinaryType::Class) return a.type.name == b.type.name;
  return a.primitive == b.primitive;
}

bool SameMembers(const ClassInfo& a, const ClassInfo& b) {
  if (a.members.size() != b.members.size()) return false;
  // Order counts too: item i of an instance belongs to member i, so a match here lets callers
  // index items by the expected class's positions.
  for (size_t i = 0; i < a.members.size(); ++i)
    if (a.members[i].name != b.members[i].name || !SameType(a.members[i].type, b.members[i].type)) return false;
  return true;
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::span<const uint8_t> s) {
  size_t i = 0;
  while (i < s.size()) {
    // The lead byte fixes the number of continuation bytes. 0x80..0xBF is a continuation without a
    // lead, 0xC0 and 0xC1 could only start overlong forms, and 0xF5 upwards would pass U+10FFFF;
    // they all end in the last branch.
    uint8_t c = s[i];
    size_t extra;
    uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      extra = 1, cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2, cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3, cp = c & 0x07;
    } else {
      return false;
    }
    // The remaining size still includes the lead byte, so it must exceed extra: E2 82 at the very
    // end has 2 bytes left but needs 3.
    if (s.size() - i <= extra) return false;
    for (size_t k = 1; k <= extra; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    // The lead byte alone does not exclude these: E0 80 80 is overlong, ED A0 80 is a surrogate
    // and F4 90 80 80 lies above U+10FFFF.
    if ((extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += extra + 1;
  }
  return true;
}

// Holds the state of a single parse. Run moves the graph out at the end, so a parser is good for
// one call.
class Parser {
 public:
  Parser(std::span<const uint8_t> bytes, std::span<const ClassInfo> expected) : in_(bytes), expected_(expected) {}

  std::optional<Graph> Run(std::string* error) {
    if (!ReadStream() || !Resolve()) {
      if (error) *error = error_;
      return std::nullopt;
    }
    return std::move(graph_);
  }

 private:
  struct Pending {  // a reference read before its target may have been seen
    // Indexes rather than pointers, because the object vector may reallocate while later records
    // are read.
    uint32_t object;
    uint32_t item;
    int32_t id;
    size_t offset;
  };

  // ---- bytes ----
  size_t Left() const { return in_.size() - pos_; }

  // Returns false so that callers can report and leave in one statement. The offset is the current
  // read position; use FailAt when the faulty field has already been consumed.
  bool Fail(std::string message) { return FailAt(pos_, std::move(message)); }
  bool FailAt(size_t offset, std::string message) {
    if (error_.empty()) error_ = message + " (at byte " + std::to_string(offset) + ")";
    return false;
  }

  // Assembles a little-endian number, so 2C 01 00 00 gives 300. At most 8 bytes fit in v. On
  // failure the read position stays where it was.
  bool Bits(size_t bytes, uint64_t& v) {
    if (Left() < bytes) return Fail("the stream ends early");
    v = 0;
    for (size_t i = 0; i < bytes; ++i) v |= uint64_t{in_[pos_ + i]} << (8 * i);
    pos_ += bytes;
    return true;
  }
  bool Byte(uint8_t& v) {
    uint64_t b = 0;
    if (!Bits(1, b)) return false;
    v = static_cast<uint8_t>(b);
    return true;
  }
  bool Int32(int32_t& v) {
    uint64_t b = 0;
    if (!Bits(4, b)) return false;
    v = static_cast<int32_t>(static_cast<uint32_t>(b));
    return true;
  }
  // The length comes first, seven bits per byte with the lowest group first and the top bit
  // meaning that more follow: AC 02 is 44 + 2 × 128 = 300.
  bool String(std::string& s) {
    uint32_t length = 0;
    for (int group = 0;; ++group) {
      uint8_t b;
      if (!Byte(b)) return false;
      // The fifth byte starts at bit 28, so only its low three bits fit a non-negative 32-bit
      // length. The mask also covers the continuation bit, which ends the loop after five bytes at
      // the latest.
      if (group == 4 && (b & 0xF8)) return Fail("a string length out of range");
      length |= uint32_t{b & 0x7Fu} << (7 * group);
      if (!(b & 0x80)) break;
    }
    if (length > Left()) return Fail("a string longer than the stream");
    std::span<const uint8_t> text = in_.subspan(pos_, length);
    if (!IsUtf8(text)) return Fail("a string that is not UTF-8");
    s.assign(text.begin(), text.end());
    pos_ += length;
    return true;
  }
  bool Name(std::string& s, const char* what) {
    if (!String(s)) return false;
    if (s.empty()) return Fail(std::string("an empty ") + what);
    return true;
  }
  // Reads a count and rejects it if that many elements, at their smallest encoding, could not fit
  // in the remaining bytes. Callers resize vectors by it, so this check must come before the
  // allocation. The 64-bit product cannot overflow for the small element sizes passed here.
  bool Count(int32_t& n, size_t minBytesEach, const char* what) {
    if (!Int32(n)) return false;
    if (n < 0) return Fail(std::string("a negative ") + what);
    if (static_cast<uint64_t>(n) * minBytesEach > Left()) return Fail(std::string("a ") + what + " longer than the stream");
    return true;
  }

  // ---- ids ----
  bool NewId(int32_t& id) {
    // Libraries and objects share one id space, hence both lookups. The id is only checked here;
    // the caller registers it afterwards, through Define in the case of objects.
    size_t at = pos_;
    if (!Int32(id)) return false;
    if (id <= 0) return FailAt(at, "an id that is not positive");
    if (libraries_.contains(id) || objects_.contains(id)) return FailAt(at, "id " + std::to_string(id) + " defined twice");
    return true;
  }
  // Unlike object references, a library id is looked up at once, so its record must come earlier
  // in the stream.
  bool Library(std::string& name) {
    size_t at = pos_;
    int32_t id;
    if (!Int32(id)) return false;
    auto it = libraries_.find(id);
    if (it == libraries_.end()) return FailAt(at, "library id " + std::to_string(id) + " is not defined");
    name = it->second;
    return true;
  }

  // ---- records ----
  bool ReadStream() {
    uint8_t kind;
    int32_t headerId, major, minor;
    if (!Byte(kind)) return false;
    if (kind != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) return FailAt(0, "not a binary object stream");
    // The root's id is only stored here, because its object has not been read yet; Resolve looks
    // it up.
    if (!Int32(rootId_) || !Int32(headerId) || !Int32(major) || !Int32(minor)) return false;
    if (rootId_ <= 0 || headerId != -1 || major != 1 || minor != 0) return FailAt(1, "an unsupported stream header");
    // Every round consumes at least the kind byte, so the loop ends at MessageEnd, at an error or
    // when the bytes run out.
    for (;;) {
      size_t at = pos_;
      if (!Byte(kind)) return false;
      switch (static_cast<RecordType>(kind)) {
        case RecordType::BinaryLibrary: {
          int32_t id;
          std::string name;
          if (!NewId(id) || !Name(name, "library name")) return false;
          libraries_.emplace(id, std::move(name));
          break;
        }
        case RecordType::ClassWithMembersAndTypes:
          if (!ClassRecord()) return false;
          break;
        case RecordType::ClassWithId:
          if (!ClassWithIdRecord()) return false;
          break;
        case RecordType::BinaryArray:
          if (!ClassArrayRecord()) return false;
          break;
        case RecordType::ArraySinglePrimitive:
          if (!PrimitiveArrayRecord()) return false;
          break;
        case RecordType::MessageEnd:
          if (Left() != 0) return Fail("bytes after the end of the stream");
          return true;
        default: return FailAt(at, "an unexpected record of kind " + std::to_string(kind));
      }
    }
  }

  // The stream stores the members column by column: first the names, then the type kinds, then the
  // details of those types. That is why there are three loops instead of one. The library id and
  // the values of the first instance follow.
  bool ClassRecord() {
    int32_t id, count;
    ClassInfo cls;
    if (!NewId(id) || !Name(cls.name, "class name")) return false;
    size_t at = pos_;
    if (!Count(count, 2, "member count")) return false;  // a name and a type byte each
    cls.members.resize(static_cast<size_t>(count));
    for (Member& m : cls.members)
      if (!Name(m.name, "member name")) return false;
    for (Member& m : cls.members) {
      uint8_t b;
      if (!Byte(b)) return false;
      m.type.binary = static_cast<BinaryType>(b);
      // The cast accepts any byte, so unsupported kinds have to be turned away before later code
      // branches on the value.
      if (m.type.binary != BinaryType::Primitive && m.type.binary != BinaryType::Class &&
          m.type.binary != BinaryType::PrimitiveArray)
        return Fail("member " + m.name + " of " + cls.name + " has an unsupported type kind");
    }
    for (Member& m : cls.members) {
      // A class type is detailed by a name and a library id; a primitive and a primitive array
      // both by one primitive type byte.
      if (m.type.binary == BinaryType::Class) {
        if (!Name(m.type.type.name, "class name") || !Library(m.type.type.library)) return false;
      } else if (!Primitive(m.type.primitive)) {
        return false;
      }
    }
    if (!Library(cls.library)) return false;
    const ClassInfo* match = nullptr;
    for (const ClassInfo& e : expected_)
      if (e.name == cls.name) match = &e;
    if (!match) return FailAt(at, "an unexpected class " + cls.name);
    if (!SameMembers(cls, *match)) return FailAt(at, "class " + cls.name + " has unexpected members");
    uint32_t index = static_cast<uint32_t>(graph_.classes.size());
    // A class described by two records gets two entries here, which is why IsInstanceOf compares
    // names and not indexes.
    graph_.classes.push_back(std::move(cls));
    // The id of this first instance doubles as the id of the class description; later ClassWithId
    // records point to it.
    metadata_.emplace(id, index);
    return Instance(id, index);
  }

  // A further instance of a class already described: its own id, then the id of the earlier record
  // that holds the members, then the values.
  bool ClassWithIdRecord() {
    int32_t id, metadataId;
    if (!NewId(id)) return false;
    size_t at = pos_;
    if (!Int32(metadataId)) return false;
    auto it = metadata_.find(metadataId);
    if (it == metadata_.end()) return FailAt(at, "class metadata id " + std::to_string(metadataId) + " is not defined");
    return Instance(id, it->second);
  }

  // The member values of an instance of classes[index], after its record header.
  bool Instance(int32_t id, uint32_t index) {
    // The object is defined before its values are read, because ReferenceValue needs its index to
    // note where a reference belongs.
    uint32_t self = Define(id, Object{ObjectKind::Class, index, {}, PrimitiveType::Int32, {}});
    size_t count = graph_.classes[index].members.size();
    graph_.objects[self].items.resize(count);
    for (size_t i = 0; i < count; ++i) {
      const MemberType& type = graph_.classes[index].members[i].type;
      // Only primitives are stored inline. Primitive arrays, like class instances and class
      // arrays, are separate objects reached by reference.
      bool ok = type.binary == BinaryType::Primitive ? PrimitiveValue(type.primitive, graph_.objects[self].items[i])
                                                     : ReferenceValue(self, static_cast<uint32_t>(i));
      if (!ok) return false;
    }
    return true;
  }

  bool ClassArrayRecord() {
    int32_t id, rank, length;
    uint8_t arrayType, elementKind;
    if (!NewId(id)) return false;
    size_t at = pos_;
    if (!Byte(arrayType) || !Int32(rank)) return false;
    if (arrayType != 0 || rank != 1) return FailAt(at, "an array that is not single-dimension");
    if (!Count(length, 1, "array length")) return false;  // a reference or a null each
    at = pos_;
    if (!Byte(elementKind)) return false;
    if (elementKind != static_cast<uint8_t>(BinaryType::Class)) return FailAt(at, "an array of an unsupported element type");
    Object array{ObjectKind::ClassArray, 0, {}, PrimitiveType::Int32, {}};
    if (!Name(array.elementClass.name, "class name") || !Library(array.elementClass.library)) return false;
    bool known = false;
    for (const ClassInfo& e : expected_) known |= e.name == array.elementClass.name;
    if (!known) return FailAt(at, "an array of unexpected class " + array.elementClass.name);
    array.items.resize(static_cast<size_t>(length));
    // Defined before the elements are read, since pending references need the array's index. The
    // items are nulls until Resolve fills them in.
    uint32_t self = Define(id, std::move(array));
    for (uint32_t i = 0; i < static_cast<uint32_t>(length); ++i)
      if (!ReferenceValue(self, i)) return false;
    return true;
  }

  bool PrimitiveArrayRecord() {
    int32_t id, length;
    PrimitiveType type;
    if (!NewId(id)) return false;
    // The length precedes the element type, so it can only be checked once the type has given the
    // element size: 1000 elements of 8 bytes need 8000 bytes left. The saved offset lets the error
    // point back at the length.
    size_t lengthAt = pos_;
    if (!Int32(length) || !Primitive(type)) return false;
    size_t size = PrimitiveSize(type);
    if (length < 0 || static_cast<uint64_t>(length) * size > Left()) return FailAt(lengthAt, "an array longer than the stream");
    Object array{ObjectKind::PrimitiveArray, 0, {}, type, {}};
    array.items.resize(static_cast<size_t>(length));
    for (Value& v : array.items)
      if (!PrimitiveValue(type, v)) return false;
    // Primitive elements leave no pending references, so this array can be defined last, after its
    // values are complete.
    Define(id, std::move(array));
    return true;
  }

  bool Primitive(PrimitiveType& type) {
    uint8_t b;
    if (!Byte(b)) return false;
    type = static_cast<PrimitiveType>(b);
    // PrimitiveSize doubles as the test for supported types: a size of 0 means the byte is
    // refused, so later reads have a size to work with.
    if (PrimitiveSize(type) == 0) return Fail("an unsupported primitive type " + std::to_string(b));
    return true;
  }

  bool PrimitiveValue(PrimitiveType type, Value& v) {
    size_t at = pos_;
    uint64_t bits = 0;
    if (!Bits(PrimitiveSize(type), bits)) return false;
    if (type == PrimitiveType::Boolean && bits > 1) return FailAt(at, "a truth value that is neither 0 nor 1");
    v = Value::Raw(type, bits);
    return true;
  }

  // Reads a null or a reference. A full object record is refused here, so objects appear only at
  // the top level of the stream. References are put off even when their target is already known,
  // which leaves the checks to Resolve alone.
  bool ReferenceValue(uint32_t object, uint32_t item) {
    size_t at = pos_;
    uint8_t kind;
    if (!Byte(kind)) return false;
    if (kind == static_cast<uint8_t>(RecordType::ObjectNull)) return true;  // items start as nulls
    if (kind != static_cast<uint8_t>(RecordType::MemberReference)) return FailAt(at, "an object where a reference belongs");
    int32_t id;
    if (!Int32(id)) return false;
    pending_.push_back({object, item, id, at});
    return true;
  }

  // The id must have passed NewId: emplace would keep an existing entry and leave the new object
  // unreachable by id. The returned index stays valid as the graph grows, whereas a reference to
  // the object might not.
  uint32_t Define(int32_t id, Object object) {
    uint32_t index = graph_.Add(std::move(object));
    objects_.emplace(id, index);
    return index;
  }

  // ---- the graph ----
  bool Resolve() {
    auto root = objects_.find(rootId_);
    if (root == objects_.end()) return FailAt(1, "the root object is missing");
    graph_.root = root->second;
    if (graph_.objects[graph_.root].kind != ObjectKind::Class) return FailAt(1, "the root is not a class instance");
    std::vector<uint8_t> referenced(graph_.objects.size(), 0);
    // The root counts as referenced from the start, so a reference back to it is reported as a
    // second one.
    referenced[graph_.root] = 1;
    for (const Pending& p : pending_) {
      auto it = objects_.find(p.id);
      if (it == objects_.end()) return FailAt(p.offset, "a reference to missing object " + std::to_string(p.id));
      if (referenced[it->second]) return FailAt(p.offset, "object " + std::to_string(p.id) + " is referenced twice");
      referenced[it->second] = 1;
      // The check needs both objects, so it waits until now, when the target's kind and class are
      // known even for forward references.
      if (!Fits(graph_.objects[p.object], p.item, graph_.objects[it->second]))
        return FailAt(p.offset, "object " + std::to_string(p.id) + " is not of the type its reference declares");
      graph_.objects[p.object].items[p.item] = Value::Ref(it->second);
    }
    // Flags still at zero belong to objects that no member or element named; such leftovers make
    // the whole stream invalid.
    for (uint8_t r : referenced)
      if (!r) return FailAt(pos_, "an object that nothing refers to");
    return true;
  }

  // Whether `target` may stand at items[item] of `owner`.
  bool Fits(const Object& owner, uint32_t item, const Object& target) const {
    // Owners are class instances or class arrays, as primitive arrays never add pending
    // references. An array's elements share one declared class, while an instance's members are
    // looked up one by one.
    if (owner.kind == ObjectKind::ClassArray) return IsInstanceOf(target, owner.elementClass.name);
    const MemberType& type = graph_.classes[owner.classIndex].members[item].type;
    if (type.binary == BinaryType::PrimitiveArray)
      return target.kind == ObjectKind::PrimitiveArray && target.elementType == type.primitive;
    const std::string& name = type.type.name;
    // "PLANESAVE[]" asks for a class array with element class "PLANESAVE". The size test keeps a
    // bare "[]" from being read as an array of a nameless class.
    if (name.size() > 2 && name.ends_with("[]"))
      return target.kind == ObjectKind::ClassArray && target.elementClass.name == name.substr(0, name.size() - 2);
    return IsInstanceOf(target, name);
  }
  bool IsInstanceOf(const Object& target, const std::string& name) const {
    return target.kind == ObjectKind::Class && graph_.classes[target.classIndex].name == name;
  }

  // Both spans are views of the caller's data, which must stay alive during the parse. Names and
  // values are copied, so the finished graph does not depend on them.
  std::span<const uint8_t> in_;
  std::span<const ClassInfo> expected_;
  size_t pos_ = 0;
  std::string error_;
  int32_t rootId_ = 0;
  Graph graph_;
  // Needed only while parsing: the names are copied into the types and classes that use them.
  std::unordered_map<int32_t, std::string> libraries_;
  std::unordered_map<int32_t, uint32_t> objects_;   // id -> index into graph_.objects
  std::unordered_map<int32_t, uint32_t> metadata_;  // id of a class record -> index into graph_.classes
  std::vector<Pending> pending_;
};

}  // namespace

// On failure the result is empty and error, if not null, receives the message with its byte
// offset; on success error is left untouched.
std::optional<Graph> ReadGraph(std::span<const uint8_t> bytes, std::span<const ClassInfo> expected, std::string* error) {
  return Parser(bytes, expected).Run(error);
}

}  // namespace ail::nrbf
