import { useState } from 'react'
import { Stethoscope } from 'lucide-react'
import { Button } from '../../../kit/Button.tsx'
import { PageHeader } from '../../../kit/PageHeader.tsx'
import type { Patient, WorklistEntry } from '../clinicReaders.ts'
import { scopeMessageOf, type ScopeView } from '../clinicScope.ts'
import { ScopeBound } from '../ScopeBound.tsx'
import { BillingPanel } from './BillingPanel.tsx'
import { heldBill } from './billRequest.ts'
import { HeldBillPanel } from './HeldBillPanel.tsx'
import { ChargesPanel } from './ChargesPanel.tsx'
import { ManagePanel } from './ManagePanel.tsx'
import { NotesPanel } from '../records/NotesPanel.tsx'
import { VitalsPanel } from './VitalsPanel.tsx'
import { PatientEncounters } from '../patients/PatientEncounters.tsx'
import { PatientSearch } from '../patients/PatientSearch.tsx'
import { ClinicalItemsPanel } from '../records/ClinicalItemsPanel.tsx'
import type { EncounterView } from './EncounterActions.tsx'
import { Worklist } from './Worklist.tsx'
import '../clinic.css'

function Billing({ entry }: { entry: WorklistEntry }) {
  const [held, setHeld] = useState(() => heldBill(entry.encounter.id))
  if (held === 'unreadable') return <HeldBillPanel encounterId={entry.encounter.id} onCleared={() => { setHeld(heldBill(entry.encounter.id)) }} />
  return <BillingPanel entry={entry} />
}

const ScopeViews: Readonly<Record<EncounterView, ScopeView>> = {
  encounter: 'encounter',
  charges: 'charges',
  billing: 'billing',
  clinicalItems: 'clinicalRecords',
  vitals: 'workflows',
  notes: 'patientRecords',
}

// The clinic's consultations: the worklist or a chosen patient's encounters,
// and an encounter opened for what its row offers.
export function ConsultationsScreen({ canSeeRecords }: { canSeeRecords: boolean }) {
  const [patient, setPatient] = useState<Patient | null>(null)
  const [open, setOpen] = useState<{ entry: WorklistEntry; view: EncounterView } | null>(null)
  const onOpen = (entry: WorklistEntry, view: EncounterView) => {
    setOpen({ entry, view })
  }
  const back = open !== null ? { label: patient ? 'Back to encounters' : 'Back to worklist', go: () => { setOpen(null) } } : patient ? { label: 'Back to worklist', go: () => { setPatient(null) } } : null
  return (
    <div className="clinic-page">
      <PageHeader
        icon={<Stethoscope size={22} />}
        title="Clinic consultations"
        subtitle="Open consultations, and the closed ones of the chosen day."
        tools={back && <Button onClick={back.go}>{back.label}</Button>}
      />
      <ScopeBound
        screen="consultations"
        message={scopeMessageOf(open === null ? 'workflows' : ScopeViews[open.view])}
        onReopen={() => {
          setOpen(null)
          setPatient(null)
        }}
      >
        {open === null ? (
          patient === null ? (
            <>
              <PatientSearch onSelect={setPatient} />
              <Worklist canSeeRecords={canSeeRecords} onOpen={onOpen} />
            </>
          ) : (
            <PatientEncounters patient={patient} canSeeRecords={canSeeRecords} onOpen={onOpen} />
          )
        ) : open.view === 'billing' ? (
          <Billing entry={open.entry} />
        ) : open.view === 'charges' ? (
          <ChargesPanel entry={open.entry} />
        ) : open.view === 'vitals' && canSeeRecords ? (
          <VitalsPanel entry={open.entry} />
        ) : open.view === 'notes' && canSeeRecords ? (
          <NotesPanel patient={{ id: open.entry.encounter.patientId, name: open.entry.patientName }} encounter={open.entry.encounter} />
        ) : open.view === 'clinicalItems' && canSeeRecords ? (
          <ClinicalItemsPanel patient={{ id: open.entry.encounter.patientId, name: open.entry.patientName }} encounter={open.entry.encounter} />
        ) : (
          <ManagePanel entry={open.entry} />
        )}
      </ScopeBound>
    </div>
  )
}
