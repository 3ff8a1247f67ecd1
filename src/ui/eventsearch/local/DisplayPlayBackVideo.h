#pragma once
// The live view's page of the local clips of a group: the snapshot browser's page over the clip
// records (each ".mp4" with its ".jpg" thumbnail beside it). A double click plays the clip in the
// local video player; save as copies only the clips, remove deletes clip, thumbnail and record.
//
// Threads: GUI thread only.

#include "DisplayPicture.h"

class CBasePlayWnd;

class CDisplayPlayBackVideo : public CDisplayPicture
{
    Q_OBJECT

public:
    explicit CDisplayPlayBackVideo(QWidget* parent = nullptr);
    ~CDisplayPlayBackVideo() override;

    int SetPictureGroup(Kestrel::CHandle<Kestrel::CGroup>& group) override;
    bool SaveAs() override;
    bool RemovePicture() override;
    bool SendEmailWithFile() override;

    // Null until the first clip played.
    CBasePlayWnd* Player() const { return m_pPlayer; }

protected:
    std::vector<tagLocalFileRow> FindGroupFiles(long begin, long end, unsigned groupLsh) override;
    std::vector<tagLocalFileRow> FindStreamFiles(long begin, long end, unsigned streamLsh) override;
    QString GetPicTooltip(const tagLocalFileRow& row) const override;
    QString ThumbnailPath(const tagLocalFileRow& row) const override;
    QString TitleText() const override;
    bool DeleteFile(unsigned lsh) override;

private slots:
    void OnClipDbClicked(unsigned serial);

private:
    void PlayLocalFile(unsigned serial);

    CBasePlayWnd* m_pPlayer = nullptr;
};
