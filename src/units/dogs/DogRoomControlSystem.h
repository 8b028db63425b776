#pragma once

#include <vector>

#include "engine/scene/Container.h"

namespace sh {

class AIDogSecurity;
class UnitFactory;

/// A roll of the dog handlers, which can name a free one. The dog room itself runs without it.
class DogRoomControlSystem : public Service {
public:
    /// Enrols the handlers hired so far.
    void Init();
    void OnSpawnAssistant(AIDogSecurity& handler);
    void OnRemoveAssistant(AIDogSecurity& handler);
    /// The one enrolled last.
    Ref<AIDogSecurity> GetFreeAssistant() const;

private:
    Inject<UnitFactory> _unitFactory{this};
    std::vector<Ref<AIDogSecurity>> _units;
};

} // namespace sh
