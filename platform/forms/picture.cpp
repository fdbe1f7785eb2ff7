#include "platform/forms/picture.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gio/gio.h>

#include <map>

#include "platform/forms/error.h"
#include "platform/win32/resources.h"

namespace forms {

std::string resourceBytes(const std::string& name) {
    std::string path = win32::resourcePath(name);
    if (path.empty()) return {};
    GBytes* bytes = g_resources_lookup_data(path.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
    if (!bytes) return {};
    gsize size = 0;
    auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    std::string out(data, size);
    g_bytes_unref(bytes);
    return out;
}

std::shared_ptr<const Picture> loadPicture(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const Picture>> cache;  // by path
    std::string path = win32::resourcePath(name);
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    GdkPixbuf* pixbuf = path.empty() ? nullptr : gdk_pixbuf_new_from_resource(path.c_str(), nullptr);
    if (!pixbuf) raiseError(481, u"Invalid picture");
    auto pic = std::make_shared<Picture>();
    pic->resource = path;
    pic->width = gdk_pixbuf_get_width(pixbuf);
    pic->height = gdk_pixbuf_get_height(pixbuf);
    int channels = gdk_pixbuf_get_n_channels(pixbuf);
    int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guint8* data = gdk_pixbuf_read_pixels(pixbuf);
    pic->pixels.resize(size_t(pic->width) * size_t(pic->height));
    for (int y = 0; y < pic->height; ++y)
        for (int x = 0; x < pic->width; ++x) {
            const guint8* p = data + size_t(y) * size_t(stride) + size_t(x) * size_t(channels);
            pic->pixels[size_t(y) * size_t(pic->width) + size_t(x)] = win32::RGB(p[0], p[1], p[2]);
        }
    g_object_unref(pixbuf);
    cache[path] = pic;
    return pic;
}

}  // namespace forms
