// Vurodi Daziri's layer: the shared body with the screen-centre queries.
#pragma once
#include "GadgetLayer.h"

class BBGameLayer : public GadgetLayer {
public:
    using GadgetLayer::GadgetLayer;
    u16 GetScreenCenterX() const { return static_cast<u16>(m_playfieldRoom.left + 160); }
    u16 GetScreenCenterY() const { return static_cast<u16>(m_playfieldRoom.top + 120); }
};
