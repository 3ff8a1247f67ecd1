#pragma once
// Objects of one type in pooled memory: slots carved from blocks that double in size (the first
// holds 32). The free slots are kept in a heap by address, so an element is taken from the lowest
// free address, as an address-ordered free list gives it, while a release costs a logarithm of
// the free count instead of a walk along the list. Memory taken and not given back when the pool
// goes is destroyed as a T then, as boost's object pool does (so malloc is followed by
// construction or by free).
//
// Threads: no lock of its own; the owner serialises every call.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <vector>

namespace Kestrel {
template <typename T>
class CRecordPool
{
public:
    CRecordPool() = default;
    CRecordPool(const CRecordPool&) = delete;
    CRecordPool& operator=(const CRecordPool&) = delete;

    ~CRecordPool()
    {
        for (const Block& block : m_blocks)
        {
            for (size_t i = 0; i < block.count; ++i)
            {
                if (block.items[i].taken)
                {
                    reinterpret_cast<T*>(block.items[i].storage)->~T();
                }
            }
        }
    }

    // Memory for one T at the lowest free address, not constructed; null when no block can be had.
    T* malloc()
    {
        if (m_free.empty() && !Grow())
        {
            return nullptr;
        }
        std::pop_heap(m_free.begin(), m_free.end(), std::greater<Slot*>());
        Slot* slot = m_free.back();
        m_free.pop_back();
        slot->taken = true;
        return reinterpret_cast<T*>(slot->storage);
    }

    // Gives memory back without running a destructor (never allocates: the heap has room for
    // every slot).
    void free(T* element)
    {
        Slot* slot = reinterpret_cast<Slot*>(element);
        slot->taken = false;
        m_free.push_back(slot);
        std::push_heap(m_free.begin(), m_free.end(), std::greater<Slot*>());
    }

    // Runs the element's destructor and gives its memory back.
    void destroy(T* element)
    {
        element->~T();
        free(element);
    }

private:
    struct Slot
    {
        alignas(T) unsigned char storage[sizeof(T)];  // first: a T* is the slot's address
        bool taken = false;
    };
    struct Block
    {
        std::unique_ptr<Slot[]> items;
        size_t count;
    };

    bool Grow()
    {
        const size_t count = m_blocks.empty() ? 32 : m_blocks.back().count * 2;
        try
        {
            std::unique_ptr<Slot[]> items(new Slot[count]);
            m_free.reserve(m_slots + count);
            m_blocks.push_back(Block{std::move(items), count});
        }
        catch (const std::bad_alloc&)
        {
            return false;
        }
        m_slots += count;
        Slot* block = m_blocks.back().items.get();
        for (size_t i = 0; i < count; ++i)
        {
            m_free.push_back(&block[i]);
            std::push_heap(m_free.begin(), m_free.end(), std::greater<Slot*>());
        }
        return true;
    }

    std::vector<Block> m_blocks;
    std::vector<Slot*> m_free;  // a heap, lowest address on top
    size_t m_slots = 0;
};
}  // namespace Kestrel
