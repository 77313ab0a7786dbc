#pragma once

#include <map>
#include <memory>
#include <string>

/// Named switches and numbers that the developer tools and the tutorial set, and that the battle reads.
class DebugSettings {
public:
    // While the switch is on, enemies keep that many HP.
    static constexpr const char* kEnemyUndeadState = "EnemyUndeadState";
    static constexpr const char* kEnemyUndeadHp = "EnemyUndeadHp";

    struct IParam {
        virtual ~IParam() = default;
    };
    template <class T>
    struct Param : IParam {
        explicit Param(T initial) : value(initial) {}
        T value;
    };

    static DebugSettings& ins();

    /// False, changing nothing, when the name exists.
    template <class T>
    bool AddParam(const std::string& name, T value) {
        return params_.try_emplace(name, std::make_unique<Param<T>>(value)).second;
    }
    /// Adds or changes it.
    template <class T>
    void SetParam(const std::string& name, T value) {
        params_[name] = std::make_unique<Param<T>>(value);
    }
    bool ParamExists(const std::string& name) const { return params_.contains(name); }
    /// False or 0 when there is no parameter of that name and type.
    template <class T>
    T GetParam(const std::string& name) const {
        const auto found = params_.find(name);
        const auto* param = found == params_.end() ? nullptr : dynamic_cast<const Param<T>*>(found->second.get());
        return param ? param->value : T{};
    }

private:
    std::map<std::string, std::unique_ptr<IParam>> params_;
};
