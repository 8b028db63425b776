// The browser's side of BrowserServices.cpp, linked into the program.
mergeInto(LibraryManager.library, {
  // Other pages may share the origin, and so the storage.
  $storageKey: function (key) {
    return 'station-house/' + UTF8ToString(key);
  },

  BridgeStorageGet__deps: ['$storageKey'],
  BridgeStorageGet: function (key) {
    try {
      var value = localStorage.getItem(storageKey(key));
      return value === null ? 0 : allocateUTF8(value);
    } catch (error) {
      return 0;
    }
  },

  BridgeStorageSet__deps: ['$storageKey'],
  BridgeStorageSet: function (key, value) {
    try {
      localStorage.setItem(storageKey(key), UTF8ToString(value));
      return 0;
    } catch (error) {
      return allocateUTF8(String(error));
    }
  },

  BridgeStorageDelete__deps: ['$storageKey'],
  BridgeStorageDelete: function (key) {
    try {
      localStorage.removeItem(storageKey(key));
    } catch (error) {
      // Without storage there is nothing to delete.
    }
  },

  $fetched: [],

  BridgeFetch__deps: ['$fetched'],
  BridgeFetch: function (id, url, timeoutSeconds) {
    var answer = {id: id, status: 0, error: '', body: '', headers: {}};
    var abort = new AbortController();
    setTimeout(function () { abort.abort(); }, timeoutSeconds * 1000);
    fetch(UTF8ToString(url), {cache: 'no-store', signal: abort.signal})
      .then(function (response) {
        return response.text().then(function (body) {
          answer.status = response.status;
          answer.body = body;
          response.headers.forEach(function (value, name) { answer.headers[name] = value; });
        });
      })
      .catch(function (error) { answer.error = String(error); })
      .then(function () { fetched.push(answer); });
  },

  BridgeTakeFetched__deps: ['$fetched'],
  BridgeTakeFetched: function () {
    return fetched.length ? allocateUTF8(JSON.stringify(fetched.shift())) : 0;
  },

  BridgeConsole: function (line) {
    console.log(UTF8ToString(line));
  },

  BridgeVibrate: function (milliseconds) {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
  },

  BridgeOpen: function (url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
  },
});
