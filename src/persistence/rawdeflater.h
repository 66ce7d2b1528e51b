#pragma once

#include <zlib.h>

// A deflate stream without zlib's header and trailer: the project and PNG writers deflate pieces
// on several threads and lay them end to end under one header of their own. Each thread keeps one
// from piece to piece, as a fresh stream's memory costs page faults on every use.
class RawDeflater
{
public:
    RawDeflater(int p_Level, int p_MemoryLevel, int p_Strategy)
    {
        m_Ready
            = deflateInit2(&m_Stream, p_Level, Z_DEFLATED, -MAX_WBITS, p_MemoryLevel, p_Strategy)
            == Z_OK;
    }
    ~RawDeflater()
    {
        if (m_Ready)
            deflateEnd(&m_Stream);
    }
    RawDeflater(const RawDeflater &) = delete;
    RawDeflater &operator=(const RawDeflater &) = delete;

    bool isReady() const { return m_Ready; }
    z_stream &stream() { return m_Stream; }

private:
    z_stream m_Stream {};
    bool m_Ready = false;
};
