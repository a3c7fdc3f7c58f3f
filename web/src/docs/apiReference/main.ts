import '../../platform/security/withoutEval.ts'
import './apiReference.css'
import { readDocumentBlocks } from './documentBlocks.ts'
import { pdfDefinition } from './pdfDefinition.ts'
import { downloadPdf } from './pdfDownload.ts'
import { listenForDownloads } from '../../platform/host/hostDownloads.ts'
import { is_desktop_host } from '../../platform/runtime/runtime.ts'
import { followSections } from './sectionNavigation.ts'
import { applyTheme, initialTheme, toggleTheme, type DocsTheme } from './theme.ts'

const DocumentTitle = 'Quillmar Integration API'

function element(id: string): HTMLElement {
  const found = document.getElementById(id)
  if (!found) throw new Error(`The reference page lacks #${id}`)
  return found
}

function button(id: string): HTMLButtonElement {
  const found = element(id)
  if (!(found instanceof HTMLButtonElement)) throw new Error(`#${id} of the reference page is not a button`)
  return found
}

function showTheme(button: HTMLButtonElement, theme: DocsTheme): void {
  button.textContent = theme === 'dark' ? 'Light theme' : 'Dark theme'
  button.setAttribute('aria-pressed', String(theme === 'dark'))
}

function wireTheme(): void {
  const root = document.documentElement
  const toggle = button('theme-toggle')
  const theme = initialTheme()
  applyTheme(root, theme)
  showTheme(toggle, theme)
  toggle.addEventListener('click', () => {
    showTheme(toggle, toggleTheme(root))
  })
}

function wirePdf(content: HTMLElement): void {
  const download = button('download-pdf')
  const status = element('pdf-status')
  download.addEventListener('click', () => {
    download.disabled = true
    download.textContent = 'Preparing PDF…'
    status.textContent = ''
    void downloadPdf(pdfDefinition(DocumentTitle, readDocumentBlocks(content))).then((problem) => {
      status.textContent = problem ?? ''
      download.textContent = 'Download PDF'
      download.disabled = false
    })
  })
  // The desktop host saves the file itself and says where.
  if (is_desktop_host()) {
    listenForDownloads((notice) => {
      status.textContent = notice.text
    }).catch((error: unknown) => {
      console.error('ApiReference: Could not follow the downloads', error)
    })
  }
}

const content = element('doc-content')
wireTheme()
wirePdf(content)
followSections(element('doc-nav'), Array.from(content.querySelectorAll<HTMLElement>('section[id]')))
