import { Download, ExternalLink } from 'lucide-react'
import { buttonClassName } from '../../kit/buttonClassName.ts'
import { get_platform_kind } from '../../platform/runtime/runtime.ts'
import { getDownloadLabel, getPlatformDownloadLink } from './downloadLinks.ts'
import { buildHandOffLink } from './handOffLink.ts'
import { useVersionState } from './useVersionState.ts'

// "Open Quillmar App" (the hand-off link, which the browser gives to the installed program) and, when there is one, this platform's download link.
export function AppHandOffActions({ downloadBase }: { downloadBase: string }) {
  const state = useVersionState()
  const platform = get_platform_kind()
  const link = getPlatformDownloadLink(state, platform, downloadBase)
  return (
    <div className="actions actions--stretch">
      <a className={buttonClassName('primary', 'lg')} href={buildHandOffLink(undefined, state)}>
        <ExternalLink aria-hidden="true" size={18} />
        Open Quillmar App
      </a>
      {link !== '' && (
        <a className={buttonClassName('secondary', 'lg')} href={link}>
          <Download aria-hidden="true" size={18} />
          {getDownloadLabel(platform)}
        </a>
      )}
    </div>
  )
}
