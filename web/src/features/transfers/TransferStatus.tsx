import { Badge } from '../../kit/Badge.tsx'
import { StateLabels, type TransferState } from './transferRecord.ts'

const Tones = { received: 'success', 'in-transit': 'warning', initiated: 'neutral' } as const

export function TransferStatus({ state }: { state: TransferState }) {
  return <Badge tone={Tones[state]}>{StateLabels[state]}</Badge>
}
