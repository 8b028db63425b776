#pragma once

#include "core/BaseView.h"
#include "core/enums/GameParamType.h"
#include "world/items/IStorage.h"

namespace sh {

/// A holder of items on a point or a unit. It is ready as soon as its template is read.
class PointStorageView : public BaseView, public IStorage {
public:
    void Describe(Fields& fields) override;

    GameParamType ParamType() const { return _paramType; }
    void SetStorageParamType(GameParamType paramType) { _paramType = paramType; }

    ItemStorageType StorageType() const override { return _storageType; }
    Node& Transform() const override { return GetNode(); }
    Node& ItemsContainer() const override { return _inputItemContainer ? *_inputItemContainer : GetNode(); }
    Node& ItemsMoneyContainer() const override {
        return _itemsMoneyContainer ? *_itemsMoneyContainer : ItemsContainer();
    }
    // Crossed on purpose: the levels' layouts are made for it.
    int Columns() const override { return _inputStorageRows; }
    int Rows() const override { return _inputStorageColumns; }

private:
    GameParamType _paramType = GameParamType::None;
    ItemStorageType _storageType = ItemStorageType::None;
    Ref<Node> _inputItemContainer;
    int _inputStorageRows = 0;
    int _inputStorageColumns = 0;
    Ref<Node> _itemsMoneyContainer;
};

} // namespace sh
