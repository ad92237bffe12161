# Writes OUTPUT, which defines Bake::SourceVersion: a digest of the sources in each folder of ROOT.

file(GLOB folders LIST_DIRECTORIES true RELATIVE ${ROOT} ${ROOT}/*)
foreach(folder IN LISTS folders)
    if(IS_DIRECTORY ${ROOT}/${folder})
        file(GLOB_RECURSE sources ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
        set(digests "")
        foreach(source IN LISTS sources)
            file(SHA1 ${source} digest)
            string(APPEND digests ${digest})
        endforeach()
        string(SHA1 digest "${digests}")
        string(APPEND rows "        {\"${folder}\", \"${digest}\"},\n")
    endif()
endforeach()

file(WRITE ${OUTPUT} "#include \"bake/driver/Fingerprint.h\"

#include <map>

std::string_view Bake::SourceVersion(std::string_view folder) {
    static const std::map<std::string_view, std::string_view> versions = {
${rows}    };
    return versions.at(folder);
}
")
