// Menu and control texts as the desktop shows them: "&" marks the mnemonic, which is underlined;
// "&&" is one "&".
var PrismelText = {
  // Appends text to element, the mnemonic in <u>; returns the mnemonic letter, lower case, or ''.
  appendMnemonic: function (element, text) {
    var plain = '', letter = '';
    for (var i = 0; i < text.length; ++i) {
      if (text[i] === '&' && i + 1 < text.length) {
        ++i;
        if (text[i] !== '&' && !letter) {
          element.appendChild(document.createTextNode(plain));
          plain = '';
          var u = document.createElement('u');
          u.textContent = text[i];
          element.appendChild(u);
          letter = text[i].toLowerCase();
          continue;
        }
      }
      plain += text[i];
    }
    element.appendChild(document.createTextNode(plain));
    return letter;
  },

  // What a static text without SS_NOPREFIX shows: the "&"s taken out.
  withoutPrefixes: function (text) {
    return text.replace(/&(.)/g, '$1');
  }
};
