import { CentredPanel } from '../../kit/CentredPanel.tsx'
import { AppHandOffActions } from './AppHandOffActions.tsx'
import { DefaultDownloadBase } from './downloadLinks.ts'
import { useVersionState } from './useVersionState.ts'

export const DownloadPath = '/download'

export function DownloadPage({ downloadBase = DefaultDownloadBase }: { downloadBase?: string }) {
  const { releaseNotesUrl } = useVersionState()
  return (
    <CentredPanel>
      <h1>Get Quillmar App</h1>
      <p>Use the installed app for secure sales, better device identity, and native printing.</p>
      <AppHandOffActions downloadBase={downloadBase} />
      {releaseNotesUrl !== '' && (
        <a href={releaseNotesUrl} target="_blank" rel="noopener noreferrer">
          View release notes
        </a>
      )}
    </CentredPanel>
  )
}
