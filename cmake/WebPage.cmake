# Writes the web face's index.html: the page's template with its start picture, a PNG file, put in as a
# data address, so that the page can show it before anything else has loaded.
#     cmake -DTEMPLATE=index.html -DPICTURE=start.png -DOUTPUT=site/index.html -P WebPage.cmake
execute_process(COMMAND base64 -w0 ${PICTURE} OUTPUT_VARIABLE START_PICTURE RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "base64 could not read ${PICTURE}")
endif()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
