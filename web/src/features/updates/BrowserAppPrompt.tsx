import { useState } from 'react'
import { Download, ExternalLink } from 'lucide-react'
import { Button } from '../../kit/Button.tsx'
import { buttonClassName } from '../../kit/buttonClassName.ts'
import { Modal } from '../../kit/Modal.tsx'
import { get_platform_kind, is_browser_runtime } from '../../platform/runtime/runtime.ts'
import { dismissPrompt, isPromptDismissed } from './browserPromptDismissal.ts'
import { DownloadPath } from './DownloadPage.tsx'
import { getDownloadLabel, getPlatformDownloadLink } from './downloadLinks.ts'
import { openInstalledApp } from './handOff.ts'
import { useVersionState } from './useVersionState.ts'

export function BrowserAppPrompt({ downloadBase }: { downloadBase: string }) {
  const state = useVersionState()
  const [open, setOpen] = useState(
    () => is_browser_runtime() && window.location.pathname !== DownloadPath && !isPromptDismissed(),
  )
  const platform = get_platform_kind()
  const link = getPlatformDownloadLink(state, platform, downloadBase)
  const dismiss = (): void => {
    dismissPrompt()
    setOpen(false)
  }
  return (
    <Modal
      open={open}
      onClose={dismiss}
      title="Use Quillmar from the app"
      closeLabel="Continue in browser"
      width="md"
      footer={
        <a
          href="#"
          className="footer-link"
          onClick={(event) => {
            event.preventDefault()
            dismiss()
          }}
        >
          Continue in browser
        </a>
      }
    >
      <p>The installed app is more secure for sales, supports direct printing, and keeps device identity more reliable than a browser.</p>
      <div className="actions actions--stretch">
        {link !== '' && (
          <a className={buttonClassName('primary')} href={link} onClick={dismiss}>
            <Download aria-hidden="true" size={16} />
            {getDownloadLabel(platform)}
          </a>
        )}
        <Button
          icon={<ExternalLink aria-hidden="true" size={16} />}
          onClick={() => {
            openInstalledApp()
          }}
        >
          Open app
        </Button>
      </div>
    </Modal>
  )
}
