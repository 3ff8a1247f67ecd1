#pragma once
// The fixture of the group-model tests: the core against the emulated demo devices, with the
// fixture's group "Demo" (every demo channel), "Yard" (three cameras) and "Empty" (none), and
// the model under test with Qt's model tester on it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Channel.h"
#include "GroupMgr.h"
#include "GroupModel.h"
#include "ModelTestSupport.h"
#include "Singleton.h"
#include "UiCoreFixture.h"

namespace ModelTest {
class CGroupModelTest : public KestrelUiTest::CCoreTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    static Kestrel::CGroupMgr* Groups() { return Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance(); }
    Kestrel::CHandle<Kestrel::CChannel> Channel(const std::string& device, int number) const;
    // The model under test, with the tester attached; replaces an earlier one.
    template <typename Model>
    Model* Build()
    {
        m_checker.reset();
        m_model.reset();
        auto* model = new Model(nullptr);
        m_model.reset(model);
        m_checker = std::make_unique<CModelChecker>(model);
        return model;
    }
    // Consistency of rows and lists, agreement with the core and a silent tester.
    void ExpectSound(int trailing = 0) const;

    Kestrel::CHandle<Kestrel::CGroup> m_yard;
    Kestrel::CHandle<Kestrel::CGroup> m_empty;
    std::unique_ptr<CGroupModel> m_model;
    std::unique_ptr<CModelChecker> m_checker;
};
}  // namespace ModelTest
