#pragma once
// Codes of the .NET binary object stream ([MS-NRBF]): record kinds, member type kinds and
// primitive types, as they appear on the wire.
#include <cstddef>
#include <cstdint>

namespace ail::nrbf {

enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  ClassWithMembersAndTypes = 5,
  BinaryArray = 7,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ArraySinglePrimitive = 15,
};

enum class BinaryType : uint8_t {
  Primitive = 0,
  Class = 4,           // a class of a library, named with its library id
  PrimitiveArray = 7,  // a single-dimension array of one primitive type
};

enum class PrimitiveType : uint8_t {
  Boolean = 1,
  Byte = 2,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// Bytes of one value on the wire; 0 for codes this stream does not carry (Char, Decimal, TimeSpan,
// DateTime, Null, String and unknown codes).
constexpr size_t PrimitiveSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double: return 8;
  }
  return 0;
}

}  // namespace ail::nrbf
