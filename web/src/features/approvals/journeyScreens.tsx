import { DiscountApprovalScreen } from './DiscountApprovalJourney.tsx'

export const approvalJourneyScreens = { 'discount-approval': () => <DiscountApprovalScreen /> }
