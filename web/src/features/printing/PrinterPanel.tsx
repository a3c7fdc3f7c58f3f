import { useState } from 'react'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { PrintPurposes } from '../../shared/printing/printProfile.ts'
import { printingWords } from '../../shared/printing/printingWords.ts'
import { downloadPrinterDiagnostics } from './downloadDiagnostics.ts'
import { TechnicalDetails } from '../../kit/TechnicalDetails.tsx'
import { errorText, plural, printFailureMessage } from './panelText.ts'
import { ProfileCard } from './ProfileCard.tsx'
import { RecentPrintJobs } from './RecentPrintJobs.tsx'
import { usePrinterPanel } from './usePrinterPanel.ts'
import { ValidationMatrix } from './ValidationMatrix.tsx'
import './printing.css'

// The settings page's "Printers" section: this device's print profiles, their
// certification, the validation matrix and the print job history.
export function PrinterPanel({ canManageCopies }: { canManageCopies: boolean }) {
  const panel = usePrinterPanel(canManageCopies)
  const [exporting, setExporting] = useState(false)
  const [refreshingJobs, setRefreshingJobs] = useState(false)
  const { loaded, drafts, edited, printers, message } = panel

  if (loaded.isError) {
    const failure = printFailureMessage('Could not load printer profiles', loaded.error)
    return (
      <section className="printer-panel">
        <h2>Printer profiles</h2>
        <p role="alert" className="alert-error">
          {failure.text}
        </p>
        <TechnicalDetails>{failure.details}</TechnicalDetails>
      </section>
    )
  }
  if (!drafts || !edited) {
    return (
      <section className="printer-panel">
        <h2>Printer profiles</h2>
        <p role="status">Loading printer configuration...</p>
      </section>
    )
  }

  const supported = printers?.supported === true
  const download = async (): Promise<void> => {
    setExporting(true)
    try {
      await downloadPrinterDiagnostics(edited, panel.certifications, printers)
      panel.setMessage({ tone: 'success', text: 'Printer diagnostics downloaded.' })
    } catch (error) {
      panel.setMessage({ tone: 'error', text: `Could not export printer diagnostics: ${errorText(error)}` })
    } finally {
      setExporting(false)
    }
  }

  return (
    <section className="printer-panel" aria-labelledby="printer-panel-heading">
      <div className="printer-section-head">
        <div>
          <h2 id="printer-panel-heading">Printer profiles</h2>
          <p className="printer-note">
            These settings belong to this business, outlet and device. Each output type can use a different printer and page strategy.
          </p>
        </div>
        <LoadingButton
          loading={panel.refreshPrinters.isPending}
          loadingText="Refreshing"
          onClick={() => {
            panel.refreshPrinters.mutate()
          }}
        >
          Refresh printers
        </LoadingButton>
      </div>
      {supported ? (
        <p className="printer-inventory">
          {`${plural(printers.printers.length, 'printer')} detected`} · {`${printingWords().inventoryDefault}: ${printers.defaultPrinter || 'None configured'}`}
        </p>
      ) : (
        <p className="printer-note printer-warning">
          Browser mode can save profile values, but Windows printer discovery, validation and direct test printing require the installed Quillmar app.
        </p>
      )}
      {message && (
        <p role={message.tone === 'error' ? 'alert' : 'status'} className={`printer-message printer-message-${message.tone}`}>
          {message.text}
        </p>
      )}
      {message?.details !== undefined && <TechnicalDetails>{message.details}</TechnicalDetails>}
      {PrintPurposes.map((purpose) => (
        <ProfileCard
          key={purpose}
          purpose={purpose}
          draft={drafts[purpose]}
          certification={panel.certifications[purpose]}
          printers={printers}
          canManageCopies={canManageCopies}
          busy={panel.busy[purpose] ?? null}
          anyBusy={panel.anyBusy}
          ticks={panel.ticks[purpose] ?? {}}
          onTick={(id, value) => {
            panel.tick(purpose, id, value)
          }}
          onChange={(field, value) => {
            panel.change(purpose, field, value)
          }}
          onSave={() => void panel.save(purpose)}
          onTest={() => void panel.test(purpose)}
          onRecord={(status) => void panel.record(purpose, status)}
        />
      ))}
      <ValidationMatrix profiles={edited} supported={supported} onMessage={panel.setMessage} />
      <RecentPrintJobs
        jobs={panel.jobs}
        refreshing={refreshingJobs}
        onRefresh={() => {
          setRefreshingJobs(true)
          void panel.refreshJobs().finally(() => {
            setRefreshingJobs(false)
          })
        }}
      />
      <div className="printer-actions">
        <LoadingButton loading={exporting} loadingText="Preparing..." onClick={() => void download()}>
          Download diagnostics
        </LoadingButton>
      </div>
    </section>
  )
}
