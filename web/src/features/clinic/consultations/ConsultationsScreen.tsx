import { useState } from 'react'
import { Stethoscope } from 'lucide-react'
import { Button } from '../../../kit/Button.tsx'
import { PageHeader } from '../../../kit/PageHeader.tsx'
import type { WorklistEntry } from '../clinicReaders.ts'
import { scopeMessageOf, type ScopeView } from '../clinicScope.ts'
import { ScopeBound } from '../ScopeBound.tsx'
import { BillingPanel } from './BillingPanel.tsx'
import { heldBill } from './billRequest.ts'
import { HeldBillPanel } from './HeldBillPanel.tsx'
import { ChargesPanel } from './ChargesPanel.tsx'
import { ManagePanel } from './ManagePanel.tsx'
import { NotesPanel } from './NotesPanel.tsx'
import { VitalsPanel } from './VitalsPanel.tsx'
import { Worklist, type EncounterView } from './Worklist.tsx'
import '../clinic.css'

function Billing({ entry }: { entry: WorklistEntry }) {
  const [held, setHeld] = useState(() => heldBill(entry.encounter.id))
  if (held === 'unreadable') return <HeldBillPanel encounterId={entry.encounter.id} onCleared={() => { setHeld(heldBill(entry.encounter.id)) }} />
  return <BillingPanel entry={entry} />
}

const ScopeViews: Readonly<Record<EncounterView, ScopeView>> = { encounter: 'encounter', charges: 'charges', billing: 'billing', vitals: 'workflows', notes: 'patientRecords' }

// The clinic's consultations: the worklist, and an encounter opened for its charges or its billing.
export function ConsultationsScreen({ canSeeRecords }: { canSeeRecords: boolean }) {
  const [open, setOpen] = useState<{ entry: WorklistEntry; view: EncounterView } | null>(null)
  return (
    <div className="clinic-page">
      <PageHeader
        icon={<Stethoscope size={22} />}
        title="Clinic consultations"
        subtitle="Open consultations, and the closed ones of the chosen day."
        tools={open && <Button onClick={() => { setOpen(null) }}>Back to worklist</Button>}
      />
      <ScopeBound screen="consultations" message={scopeMessageOf(open === null ? 'workflows' : ScopeViews[open.view])} onReopen={() => { setOpen(null) }}>
        {open === null ? (
          <Worklist canSeeRecords={canSeeRecords} onOpen={(entry, view) => { setOpen({ entry, view }) }} />
        ) : open.view === 'billing' ? (
          <Billing entry={open.entry} />
        ) : open.view === 'charges' ? (
          <ChargesPanel entry={open.entry} />
        ) : open.view === 'vitals' && canSeeRecords ? (
          <VitalsPanel entry={open.entry} />
        ) : open.view === 'notes' && canSeeRecords ? (
          <NotesPanel entry={open.entry} />
        ) : (
          <ManagePanel entry={open.entry} />
        )}
      </ScopeBound>
    </div>
  )
}
