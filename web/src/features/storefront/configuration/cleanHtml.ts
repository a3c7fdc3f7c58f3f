import DOMPurify from 'dompurify'

// Policy and terms text comes from the service as HTML. It is cleaned before
// it reaches the editor or any preview, so a script, an event handler or a
// scripted address in it never runs in the page.
// A picture in the text that names nothing is taken as decoration.
DOMPurify.addHook('afterSanitizeAttributes', (node) => {
  if (node.nodeName === 'IMG' && !node.hasAttribute('alt')) node.setAttribute('alt', '')
})

export function cleanHtml(html: string | null | undefined): string {
  if (html === null || html === undefined || html.trim() === '') return ''
  return DOMPurify.sanitize(html, { USE_PROFILES: { html: true }, FORBID_TAGS: ['style', 'form', 'input', 'button', 'iframe'], FORBID_ATTR: ['style'] })
}
