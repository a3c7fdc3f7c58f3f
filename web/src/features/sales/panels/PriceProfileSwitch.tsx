import { useState } from 'react'
import { Tags } from 'lucide-react'
import { Button } from '../../../kit/Button.tsx'
import { ConfirmDialog } from '../../../kit/ConfirmDialog.tsx'
import { LoadingSpinner } from '../../../kit/LoadingSpinner.tsx'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import { ApprovalActionType, ApprovalDialog } from '../../../shared/approvals/index.ts'
import { DEFAULT_PROFILE, RETAIL_PROFILE, type PriceProfile } from '../salesModel.ts'
import { PanelDialog } from './PanelDialog.tsx'
import { usePriceProfiles } from './usePriceProfiles.ts'
import { WholesaleProfile } from './panelTexts.ts'

export const ProfilesFailedText = 'Failed to load price profiles. Please try again.'
export const ClearsCartText = 'Switching between Retail and Wholesale will clear the current cart. Do you want to continue?'
export const RepricesCartText = 'Switching price profile will update all cart item prices. Do you want to continue?'

interface PriceProfileSwitchProps {
  open: boolean
  onClose: () => void
  current: PriceProfile
  // The pro-forma screen may switch to wholesale pricing.
  allowWholesale: boolean
  cartHasLines: boolean
  // No approval is needed: the setting `authorizeProfileChange` is off, an administrator, or role 145.
  mayApplyFreely: boolean
  onApply: (profile: PriceProfile) => void
}

export function PriceProfileSwitch(props: PriceProfileSwitchProps) {
  return props.open ? <OpenProfileSwitch {...props} /> : null
}

function OpenProfileSwitch({ onClose, current, allowWholesale, cartHasLines, mayApplyFreely, onApply }: PriceProfileSwitchProps) {
  const profiles = usePriceProfiles()
  const [chosen, setChosen] = useState<PriceProfile>(current)
  const [step, setStep] = useState<'choose' | 'confirm' | 'approve'>('choose')
  const choices = [DEFAULT_PROFILE, RETAIL_PROFILE, ...(allowWholesale ? [WholesaleProfile] : []), ...(profiles.data ?? [])]
  const crossesWholesale = (current.id === WholesaleProfile.id) !== (chosen.id === WholesaleProfile.id)

  const finish = () => {
    onApply(chosen)
    onClose()
  }
  const afterConfirm = () => {
    if (mayApplyFreely) finish()
    else setStep('approve')
  }
  const apply = () => {
    if (chosen.id === current.id) {
      onClose()
      return
    }
    if (cartHasLines) setStep('confirm')
    else afterConfirm()
  }

  return (
    <PanelDialog title="Switch Price Profile" width="md" actionLabel="Apply Profile" onAction={apply} onClose={onClose}>
      <p className="pos-muted">Choose a pricing profile to apply to product prices</p>
      <p>
        Current: <strong>{current.description}</strong>
      </p>
      <div className="pos-choices" role="radiogroup" aria-label="Price profiles">
        {choices.map((profile) => (
          <button
            key={profile.id}
            type="button"
            role="radio"
            aria-checked={chosen.id === profile.id}
            className="pos-choice"
            onClick={() => { setChosen(profile) }}
          >
            <Tags aria-hidden="true" size={18} />
            {profile.description}
          </button>
        ))}
      </div>
      {profiles.isPending && <LoadingSpinner message="Loading price profiles..." />}
      {profiles.isError && <StateMessage kind="failed" title={ProfilesFailedText} action={<Button onClick={() => { void profiles.refetch() }}>Retry</Button>} />}
      <ConfirmDialog
        open={step === 'confirm'}
        onClose={() => { setStep('choose') }}
        onConfirm={afterConfirm}
        title="Switch Price Profile"
        message={crossesWholesale ? ClearsCartText : RepricesCartText}
        confirmLabel="Continue"
        variant="primary"
      />
      <ApprovalDialog
        isOpen={step === 'approve'}
        actionType={ApprovalActionType.priceProfile}
        payload={{ profileId: chosen.id, profileName: chosen.description }}
        onApproved={finish}
        onRejected={() => { setStep('choose') }}
        onClose={() => { setStep('choose') }}
      />
    </PanelDialog>
  )
}
