// The logo lives with the shared controls; this keeps older imports working.
export { Logo } from '../controls/Logo';
