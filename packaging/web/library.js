// What SDL's audio calls in the page's runtime, pulled into the build as dependencies of
// one empty function (named in cmake/Web.cmake).
mergeInto(LibraryManager.library, {
  hd_page_runtime__deps: ['$autoResumeAudioContext', '$dynCall'],
  hd_page_runtime: function () {},
});
