#pragma once
// The client's XML files: one current document (CXMLManager) and a small wrapper of one of its
// elements (CGenericDS). Files keep the encoding their XML declaration names; documents begun with
// CreateASRoot are declared GB2312.
//
// Threads: GUI thread only. The current document is process-wide and has no lock: a user loads or
// creates, changes and saves one file completely before the next.
// A CGenericDS loaded from memory holds a document of its own, which one thread at a time may use.

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <string>

class CXMLManager
{
public:
    CXMLManager() = default;
    ~CXMLManager();
    CXMLManager(const CXMLManager&) = delete;
    CXMLManager& operator=(const CXMLManager&) = delete;

    // Replaces the current document by a new empty one.
    void CreatDomDocument();
    // Bounds of a file LoadXML accepts: its size, and how deep its elements nest (the document
    // is built, walked and freed by recursion).
    static const qint64 MaxFileBytes = qint64(16) << 20;
    static const int MaxDepth = 256;

    // Makes a new document and parses the file into it, converting from its declared encoding.
    // False when the file cannot be read or is not a regular file (a FIFO, a device, a folder),
    // the encoding is unknown, the text does not parse or the file is beyond the bounds above
    // (the bounds and the kind of file are logged).
    bool LoadXML(const QString& path);
    // The reader behind LoadXML and CGenericDS::LoadFromMemory: parses bytes into document under the
    // same bounds and encodings; source names them in the log.
    static bool ParseXML(QDomDocument& document, const QByteArray& bytes, const QString& source);
    // Writes the current document in the encoding its declaration names (UTF-8 without one),
    // through a temporary file that replaces the old one only when everything was written.
    // On failure *reason (when given) says why (qKestrel::WriteFailureText).
    bool SaveXML(const QString& path, QString* reason = nullptr);
    QDomDocument* GetDomDocument() const { return m_pDomDocument; }

    static CXMLManager m_sInstance;

private:
    QDomDocument* m_pDomDocument = nullptr;
};

class CGenericDS
{
public:
    CGenericDS() = default;
    explicit CGenericDS(const QDomElement& element);

    bool IsNull() const { return m_element.isNull(); }
    const QDomElement& Element() const { return m_element; }

    // Loads into the current document; on success holds its root element.
    bool LoadXML(const QString& path);
    // Parses bytes (a file's content, same bounds and encodings as LoadXML) into a document of its
    // own, not the current one; on success holds its root element. Copies share that document.
    bool LoadFromMemory(const QByteArray& bytes);
    // Saves the current document, whichever element this holds (see CXMLManager::SaveXML).
    bool SaveXML(const QString& path, QString* reason = nullptr);
    // A new current document with the declaration version "1.0", encoding "GB2312", and a root
    // element of that name, which this then holds.
    bool CreateASRoot(const std::string& name);

    int GetNumberOfChildren() const;
    // Counts from the first child element on each call: walk the children with GetFirstChild and
    // GetNextSibling instead.
    CGenericDS GetChild(int index) const;
    // The first child element; null when there is none.
    CGenericDS GetFirstChild() const;
    // The next element after this one under the same parent; null when there is none.
    CGenericDS GetNextSibling() const;
    // The first descendant element of that name, in document order.
    CGenericDS GetChildByName(const std::string& name) const;
    std::string GetName() const;
    CGenericDS CreateChild(const std::string& name);
    // Removes the first descendant of that name when it is a direct child; always true.
    bool RemoveChild(const QString& name);
    bool RemoveChild(int index);
    // Removes that element when it is a direct child; false otherwise.
    bool RemoveChild(const CGenericDS& child);
    bool SetAttribute(const QString& name, const QString& value);

    // The text is the first text (or CDATA) child's data.
    bool SetValue(const std::string& text);
    bool GetValue(std::string& value) const;
    bool GetValue(QString& value) const;
    QString GetValue() const;
    bool GetValue(int& value) const;
    bool GetValue(bool& value) const;
    bool GetValue(double& value) const;
    bool GetValue(unsigned long& value) const;

    bool GetAttribute(const std::string& name, std::string& value) const;
    bool GetAttribute(const std::string& name, int& value) const;
    bool GetAttribute(const std::string& name, double& value) const;
    QString GetAttribute(const QString& name, const QString& defaultValue) const;

private:
    // The first text or CDATA child; null when there is none.
    QDomText TextNode() const;

    QDomElement m_element;
    QDomDocument m_document;  // set by LoadFromMemory only
};
