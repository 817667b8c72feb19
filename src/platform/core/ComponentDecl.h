#pragma once
// What a component's header needs to declare a registered type: AIL_COMPONENT, without the field
// codecs and JSON of Fields.h (which only the class's .cpp, where the fields are listed, includes).
//
// A type is found by name (content files, "component": "Airplane") only once its module's
// registration function has run: each module lists its types in one Register...Components()
// (e.g. aircraft/AircraftComponents.cpp), and the game, the tests and the benchmarks call them all
// through RegisterAllComponents() (app/AllComponents.h). A type missing from its module's list is
// reported by the content loader as unknown, with the file named; scripts/check-layers refuses a
// tree where one is missing.

namespace ail {

struct ComponentType;
template <class T>
class FieldList;

// Makes `type` findable by its name. Registering the same type again does nothing; a second type
// under a name already taken is an error (logged, the first one stays).
void RegisterComponentType(const ComponentType& type);

template <class T>
void RegisterComponent() {
  RegisterComponentType(T::StaticType());
}

}  // namespace ail

// In the class body: declares the registered type and the field list.
#define AIL_COMPONENT(Type)                                                            \
 public:                                                                               \
  static ::ail::ComponentType& StaticType();                                           \
  const ::ail::ComponentType* componentType() const override { return &StaticType(); } \
  static void DescribeFields(::ail::FieldList<Type>& f);                               \
                                                                                       \
 private:
