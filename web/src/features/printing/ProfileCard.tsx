import { useState } from 'react'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { certificationState, type PrinterCertification } from '../../shared/printing/certifications.ts'
import { allChecked, CertificationChecks } from '../../shared/printing/printerChecks.ts'
import { normalizePrintProfile, type PrintPurpose } from '../../shared/printing/printProfile.ts'
import type { PrinterList } from '../../shared/printing/printerInventory.ts'
import { CertificationStateLabels, PurposeSubtitles } from './panelText.ts'
import { PhysicalChecks } from './PhysicalChecks.tsx'
import { ProfileFields, type ProfileDraft } from './ProfileFields.tsx'

export type CardBusy = 'saving' | 'testing' | 'recording' | null

interface Props {
  purpose: PrintPurpose
  draft: ProfileDraft
  certification: PrinterCertification | undefined
  printers: PrinterList | null
  canManageCopies: boolean
  busy: CardBusy
  anyBusy: boolean
  ticks: Partial<Record<string, boolean>>
  onTick: (id: string, value: boolean) => void
  onChange: (field: string, value: unknown) => void
  onSave: () => void
  onTest: () => void
  onRecord: (status: 'certified' | 'failed') => void
}

// One purpose's profile: its fields, its calibration print and its certification.
export function ProfileCard(props: Props) {
  const { purpose, draft, certification, printers, busy, anyBusy, ticks } = props
  const [open, setOpen] = useState(purpose === 'receipt')
  const profile = normalizePrintProfile(draft, purpose)
  const state = certificationState(profile, certification)
  const checks = CertificationChecks[purpose]
  return (
    <details
      className="printer-card"
      open={open}
      onToggle={(event) => {
        setOpen(event.currentTarget.open)
      }}
    >
      <summary>
        <span className="printer-card-title">{profile.label}</span>
        <span className="printer-card-subtitle">{PurposeSubtitles[purpose]}</span>
        <span className={`printer-state printer-state-${state}`}>{CertificationStateLabels[state]}</span>
      </summary>
      <ProfileFields purpose={purpose} draft={draft} printers={printers} canManageCopies={props.canManageCopies} onChange={props.onChange} />
      <div className="printer-actions">
        <LoadingButton className="button-primary" loading={busy === 'saving'} loadingText="Saving..." disabled={anyBusy && busy !== 'saving'} onClick={props.onSave}>
          Save
        </LoadingButton>
        <LoadingButton loading={busy === 'testing'} loadingText="Sending..." disabled={printers?.supported !== true || anyBusy} onClick={props.onTest}>
          Tests
        </LoadingButton>
      </div>
      {state === 'stale' && (
        <p className="printer-note printer-warning">
          This profile changed after its last physical test. Print a new test page before using its previous certification.
        </p>
      )}
      {state === 'pending' && (
        <div className="printer-inspect">
          <h4>Inspect the physical output</h4>
          <p className="printer-note">Confirm every item against the page that was just printed. A spooler success alone does not certify the printer.</p>
          <PhysicalChecks name={`certify-${purpose}`} checks={checks} ticked={ticks} onTick={props.onTick} />
          <div className="printer-actions">
            <LoadingButton
              className="button-primary"
              loading={busy === 'recording'}
              disabled={!allChecked(checks, ticks)}
              onClick={() => {
                props.onRecord('certified')
              }}
            >
              Certify this configuration
            </LoadingButton>
            <LoadingButton
              disabled={busy === 'recording'}
              onClick={() => {
                props.onRecord('failed')
              }}
            >
              Record failure
            </LoadingButton>
          </div>
        </div>
      )}
    </details>
  )
}
