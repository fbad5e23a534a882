#pragma once

#include <memory>
#include <type_traits>

#include "platform/gui/GuiLayer.h"

// The root of the framework's class tree and the run-time class records that let
// a document template create its documents, frames and views by class, and let
// code ask whether an object is of a class ("the document has a view of class X").
class CObject;

class CRuntimeClass {
 public:
  using Factory = std::unique_ptr<CObject> (*)();
  using Test = bool (*)(const CObject*);

  CRuntimeClass(Factory factory, Test test) : m_factory(factory), m_test(test) {}

  // A new object of the class; null for a class that cannot be created dynamically.
  std::unique_ptr<CObject> CreateObject() const { return m_factory ? m_factory() : nullptr; }
  bool IsInstance(const CObject* object) const { return object != nullptr && m_test(object); }

 private:
  Factory m_factory;
  Test m_test;
};

class CObject {
 public:
  virtual ~CObject() = default;
  // True when this object is of the class or of a class derived from it.
  bool IsKindOf(const CRuntimeClass* runtimeClass) const { return runtimeClass->IsInstance(this); }
};

namespace platform::gui {

template <class T>
std::unique_ptr<CObject> CreateDynamic() {
  return std::make_unique<T>();
}

template <class T>
constexpr CRuntimeClass::Factory FactoryOf() {
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    return &CreateDynamic<T>;
  } else {
    return nullptr;
  }
}

template <class T>
bool IsInstanceOf(const CObject* object) {
  return dynamic_cast<const T*>(object) != nullptr;
}

}  // namespace platform::gui

// The run-time class of T; T must derive from CObject. Classes that are
// default-constructible can be created dynamically.
template <class T>
const CRuntimeClass* RuntimeClassOf() {
  static const CRuntimeClass runtimeClass(platform::gui::FactoryOf<T>(), &platform::gui::IsInstanceOf<T>);
  return &runtimeClass;
}
#define RUNTIME_CLASS(className) RuntimeClassOf<className>()
