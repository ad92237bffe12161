/// Process-wide instances that are made on first use.
#pragma once

#include <memory>
#include <typeinfo>

namespace Quoril {

void ReportSecondSingleton(const std::type_info& type);

template <class T>
class LogicSingleton {
public:
    static T& Inst() {
        if (!sInstance)
            sInstance = std::make_unique<T>();
        return *sInstance;
    }

    static T& Instance() { return Inst(); }

protected:
    LogicSingleton() {
        if (sInstance)
            ReportSecondSingleton(typeid(T));
    }

    static inline std::unique_ptr<T> sInstance;
};

/// The same with a hook, which runs once the instance is stored and so may ask for it.
template <class T>
class Singleton : public LogicSingleton<T> {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        if (!LogicSingleton<T>::sInstance)
            static_cast<Singleton&>(LogicSingleton<T>::Inst()).OnCreate();
        return *LogicSingleton<T>::sInstance;
    }

protected:
    virtual void OnCreate() {}

private:
    using LogicSingleton<T>::Inst;
};

} // namespace Quoril
