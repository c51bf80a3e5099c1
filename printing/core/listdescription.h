// A plain description of a list view to print: its columns and its items.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

enum class ColumnAlignment { Left = 0, Right = 1, Centre = 2 };

struct ListColumn {
    QString header;
    double width = 0; // twips
    ColumnAlignment alignment = ColumnAlignment::Left;
    int index = 1; // 1 takes the item's text, k > 1 its sub-item k - 1
};

struct ListItem {
    QString text;
    QStringList subItems; // sub-item k is subItems[k - 1]
};

struct ListDescription {
    std::vector<ListColumn> columns;
    std::vector<ListItem> items;
};
