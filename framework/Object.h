// The root of the layer's classes: a runtime-class record that names a class and its base and can
// create an instance, so that a document template can be given classes rather than objects.
#pragma once

class CArchive;
class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;
    CObject* (*m_pfnCreateObject)();  // null for classes that cannot be created dynamically

    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    bool IsDerivedFrom(const CRuntimeClass* base) const;
};

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& archive);
    bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

    static const CRuntimeClass RuntimeClass;
};

// The record of a class T that can be created with its default constructor.
template <class T>
constexpr CRuntimeClass DynamicRuntimeClass(const char* name, const CRuntimeClass* base) {
    return {name, base, []() -> CObject* { return new T; }};
}
