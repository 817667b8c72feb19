#pragma once
// An object graph as the binary object stream carries it: classes described by their members'
// names and types, class instances, arrays of class instances and arrays of primitives. Objects
// refer to each other by index into Graph::objects; the stream's object ids are made up when
// writing and forgotten when reading.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/nrbf/NrbfTypes.h"

namespace ail::nrbf {

// A class as a member type names it: "PLANESAVE" or the array type "PLANESAVE[]".
struct TypeName {
  std::string name;
  std::string library;  // the library (assembly) name; not compared when reading
};

struct MemberType {
  BinaryType binary = BinaryType::Primitive;
  PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray
  TypeName type;                                   // Class

  static MemberType Of(PrimitiveType p) { return {BinaryType::Primitive, p, {}}; }
  static MemberType ArrayOf(PrimitiveType p) { return {BinaryType::PrimitiveArray, p, {}}; }
  static MemberType ClassType(std::string name, std::string library) {
    return {BinaryType::Class, PrimitiveType::Int32, {std::move(name), std::move(library)}};
  }
};

struct Member {
  std::string name;
  MemberType type;
};

struct ClassInfo {
  std::string name;
  std::string library;
  std::vector<Member> members;  // in stream order
};

// A member value or an array element: a primitive (its bits, little-endian, zero-extended), a
// reference to another object, or null.
struct Value {
  enum class Kind : uint8_t { Null, Primitive, Reference };

  Kind kind = Kind::Null;
  PrimitiveType type = PrimitiveType::Int32;
  uint64_t bits = 0;
  uint32_t object = 0;  // Reference: index into Graph::objects

  static Value Null() { return {}; }
  static Value Ref(uint32_t object) { return {Kind::Reference, PrimitiveType::Int32, 0, object}; }
  static Value Boolean(bool v) { return Raw(PrimitiveType::Boolean, v ? 1 : 0); }
  static Value Int32(int32_t v) { return Raw(PrimitiveType::Int32, static_cast<uint32_t>(v)); }
  static Value Int64(int64_t v) { return Raw(PrimitiveType::Int64, static_cast<uint64_t>(v)); }
  static Value Single(float v) {
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return Raw(PrimitiveType::Single, b);
  }
  static Value Double(double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return Raw(PrimitiveType::Double, b);
  }
  static Value Raw(PrimitiveType type, uint64_t bits) { return {Kind::Primitive, type, bits, 0}; }

  bool Is(PrimitiveType t) const { return kind == Kind::Primitive && type == t; }
  bool AsBoolean() const { return bits != 0; }
  int32_t AsInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
  int64_t AsInt64() const { return static_cast<int64_t>(bits); }
  float AsSingle() const {
    uint32_t b = static_cast<uint32_t>(bits);
    float v;
    std::memcpy(&v, &b, sizeof v);
    return v;
  }
  double AsDouble() const {
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
};

enum class ObjectKind : uint8_t {
  Class,           // an instance of classes[classIndex]; items are its member values
  ClassArray,      // items are references to instances of elementClass, or nulls
  PrimitiveArray,  // items are primitives of elementType
};

struct Object {
  ObjectKind kind = ObjectKind::Class;
  uint32_t classIndex = 0;
  TypeName elementClass;
  PrimitiveType elementType = PrimitiveType::Int32;
  std::vector<Value> items;
};

struct Graph {
  std::vector<ClassInfo> classes;
  std::vector<Object> objects;
  uint32_t root = 0;  // index into objects; a Class object

  uint32_t Add(Object object) {
    objects.push_back(std::move(object));
    return static_cast<uint32_t>(objects.size() - 1);
  }
};

}  // namespace ail::nrbf
